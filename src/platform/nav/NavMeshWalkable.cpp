/*
 * Announces a piece of ground to the current NavSystem while it is enabled and supplies its box in
 * world space; without a current system the notifications are dropped.
 */
#include "platform/nav/NavMeshWalkable.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavSystem.h"

#include <glm/common.hpp>

namespace tv {

NavBox NavMeshWalkable::WorldBox() const {
    const Transform& t = *transform();
    // The absolute value keeps mirrored ground from ending up with negative extents, which count
    // as 0.
    return {t.TransformPoint(center), glm::abs(size * t.lossyScale()), t.rotation()};
}

void NavMeshWalkable::MarkDirty() {
    if (NavSystem* nav = NavSystem::Current()) nav->MarkDirty();
}

void NavMeshWalkable::OnEnable() {
    if (NavSystem* nav = NavSystem::Current()) nav->Register(this);
}

void NavMeshWalkable::OnDisable() {
    if (NavSystem* nav = NavSystem::Current()) nav->Unregister(this);
}

TV_COMPONENT(NavMeshWalkable, Component) {
    t.Field("center", &NavMeshWalkable::center);
    t.Field("size", &NavMeshWalkable::size);
}

}  // namespace tv
