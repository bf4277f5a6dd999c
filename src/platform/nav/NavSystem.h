#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/nav/NavWorld.h"

#include <string>
#include <vector>

namespace tv {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshWalkable;

/// Runs navigation inside the frame. It builds the mesh from the enabled NavMeshWalkable and NavMeshObstacle
/// markers when a scene has loaded, again whenever markers come, go or are marked dirty (before the next crowd
/// tick, or at once when an agent needs the mesh), then in Update advances the crowd by the frame's scaled delta
/// and writes every agent's object. One per Engine; components reach it through Current().
class NavSystem final : public EngineSystem {
public:
    NavSystem();
    ~NavSystem() override;

    /// The live engine's navigation system, or null outside an Engine.
    static NavSystem* Current() { return current_; }

    void OnSceneLoaded() override;
    void Update(float dt) override;

    /// The world behind the agents (queries, counts). Call EnsureMesh first for an up-to-date mesh.
    NavWorld& world() { return world_; }
    /// Rebuilds now if markers changed since the last build.
    void EnsureMesh();
    /// The markers changed in a way the system cannot see (a marker moved or was resized).
    void MarkDirty() { dirty_ = true; }
    /// Builds that ran so far (full or tile updates).
    int buildCount() const { return buildCount_; }
    /// Hands the agent's fields and any move of its object by code to the world now (done for every agent before
    /// each crowd step; agents call it before a query that depends on them).
    void SyncAgent(NavMeshAgent& agent);

    // Membership, called by the components from OnEnable / OnDisable.
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Register(NavMeshWalkable* walkable);
    void Unregister(NavMeshWalkable* walkable);
    void Register(NavMeshObstacle* obstacle);
    void Unregister(NavMeshObstacle* obstacle);

private:
    void Rebuild();
    void WriteBack(NavMeshAgent& agent, float dt);

    static inline NavSystem* current_ = nullptr;

    NavWorld world_;
    // Members in registration order; components leave in OnDisable, which also runs on destroy.
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshWalkable*> walkables_;
    std::vector<NavMeshObstacle*> obstacles_;
    bool dirty_ = false;
    int buildCount_ = 0;
    std::string lastError_;  // logged once until the build succeeds again
};

}  // namespace tv
