#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavAgentId.h"
#include "platform/nav/NavAgentParams.h"

#include <glm/vec3.hpp>

namespace tv {

/// Moves its object over the navigation mesh towards a destination, steering round obstacles and other agents.
/// The navigation system advances every agent once per frame (after Update, delayed calls and routines) and then
/// writes the object's position, its y on the mesh surface, and turns it to face its velocity.
///
/// The public fields are read every frame: set them from data or code at any time. Disabling the component takes
/// the agent out of the crowd (its path is lost); enabling puts it back where its object stands. Moving the
/// object sideways by code puts the agent there (as Warp, keeping its destination).
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;             ///< top speed, m/s [0, 100]
    float acceleration = 8.0f;      ///< m/s^2 [0, 1000]; also the braking rate towards the stopping point
    float angularSpeed = 120.0f;    ///< turn rate of the object with updateRotation, degrees/s
    float stoppingDistance = 0.0f;  ///< the agent halts once its remaining path is this short, m
    float radius = 0.5f;            ///< other agents keep this far away, m [0.05, 10]
    float height = 2.0f;            ///< m
    float baseOffset = 0.0f;        ///< the object stands this far above the mesh surface, m
    bool autoBraking = true;        ///< slow down to stop at the stopping point instead of overshooting it
    bool isStopped = false;         ///< halts the agent; the destination and path stay, clearing it resumes
    bool updatePosition = true;     ///< the object follows the agent (and moving the object moves the agent)
    bool updateRotation = true;     ///< the object turns to face its velocity at angularSpeed

    /// Sends the agent towards `target`. False when the agent is off the mesh or no mesh lies near `target`.
    /// The same target as the current one costs nothing. Does not clear isStopped.
    bool SetDestination(glm::vec3 target);
    /// The last accepted target, or the agent's position when it has none.
    glm::vec3 destination() const;
    bool hasPath() const;
    bool pathPending() const;
    /// Forgets the destination; the agent slows to a halt.
    void ResetPath();
    /// Length of the rest of the path, m (straight distance while the search is pending; 0 with no destination).
    float remainingDistance() const;
    glm::vec3 velocity() const;
    /// Stands on the mesh. An agent enabled away from the mesh (or before there is one) stays off it until a
    /// mesh build puts ground under it or it is warped onto the mesh.
    bool isOnNavMesh() const;
    /// Puts the agent (and its object) on the mesh point nearest `position`, dropping its path. False, changing
    /// nothing, when no mesh lies there.
    bool Warp(glm::vec3 position);

    /// The agent in the navigation world while enabled; invalid otherwise.
    NavAgentId agentId() const { return id_; }
    /// The tuning fields as the navigation world takes them.
    NavAgentParams params() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    NavAgentId id_;
    int systemIndex_ = -1;         // place in the system's agent list
    glm::vec3 written_{0.0f};      // the position last given to the object (to notice moves by code)
    NavAgentParams applied_;       // tuning last handed to the world
};

}  // namespace tv
