#pragma once

#include "platform/core/Component.h"
#include "platform/nav/NavMeshTypes.h"

#include <glm/vec3.hpp>

namespace tv {

/// Marks its object's box as ground that agents walk on: the top of a box of `size` around `center`, both in the
/// object's local space (so a unit cube scaled by the transform is covered by the defaults). The navigation
/// mesh is rebuilt when a walkable is enabled or disabled.
class NavMeshWalkable : public Component {
public:
    glm::vec3 center{0.0f};  ///< local box centre
    glm::vec3 size{1.0f};    ///< local box size; a y of 0 makes a quad

    /// The box in world space as of now.
    NavBox WorldBox() const;
    /// Call after moving or resizing the ground at run time, so that the mesh follows.
    void MarkDirty();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tv
