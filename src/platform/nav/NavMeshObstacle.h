#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavMeshTypes.h"

#include <glm/vec3.hpp>

namespace tv {

/// A static obstacle cut out of the navigation mesh: a box of `size` around `center` in the object's local space,
/// widened by the agent radius. Enabling, disabling or destroying it rebuilds the tiles it covers.
/// Only carving obstacles exist here: with `carving` false the obstacle is ignored by navigation.
class NavMeshObstacle : public Component {
public:
    glm::vec3 center{0.0f};  ///< local box centre
    glm::vec3 size{1.0f};    ///< local box size
    bool carving = true;     ///< cut out of the mesh (true by default: every obstacle of the game is static)

    /// The box in world space as of now.
    NavBox WorldBox() const;
    /// Call after moving, resizing or toggling `carving` at run time, so that the mesh follows.
    void MarkDirty();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tv
