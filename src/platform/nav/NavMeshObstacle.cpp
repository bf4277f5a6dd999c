/*
 * Ties an obstacle's lifetime to the current NavSystem, registering on enable and unregistering on
 * disable, and supplies its box in world space; without a current system these calls do nothing.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavSystem.h"

#include <glm/common.hpp>

namespace tv {

NavBox NavMeshObstacle::WorldBox() const {
    const Transform& t = *transform();
    // A mirrored scale would give negative extents, which the builder flattens to 0.
    return {t.TransformPoint(center), glm::abs(size * t.lossyScale()), t.rotation()};
}

void NavMeshObstacle::MarkDirty() {
    if (NavSystem* nav = NavSystem::Current()) nav->MarkDirty();
}

void NavMeshObstacle::OnEnable() {
    if (NavSystem* nav = NavSystem::Current()) nav->Register(this);
}

void NavMeshObstacle::OnDisable() {
    if (NavSystem* nav = NavSystem::Current()) nav->Unregister(this);
}

TV_COMPONENT(NavMeshObstacle, Component) {
    t.Field("center", &NavMeshObstacle::center);
    t.Field("size", &NavMeshObstacle::size);
    t.Field("carving", &NavMeshObstacle::carving);
}

}  // namespace tv
