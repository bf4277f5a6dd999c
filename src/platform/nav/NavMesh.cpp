/*
 * Static queries that forward to the current navigation system's world and translate its results.
 * Each resets its output first, so a failed call leaves no stale data, and brings the mesh up to
 * date before asking.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavSystem.h"

namespace tv {

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
    hit = NavMeshHit{};
    NavSystem* nav = NavSystem::Current();
    if (!nav) return false;
    nav->EnsureMesh();
    const NavSample s = nav->world().SamplePosition(sourcePosition, maxDistance);
    // The normal isn't filled from the sample; it keeps its default, straight up.
    hit.hit = s.hit;
    hit.position = s.position;
    hit.distance = s.distance;
    return s.hit;
}

bool NavMesh::CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, int /*areaMask*/, NavMeshPath& path) {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    NavSystem* nav = NavSystem::Current();
    if (!nav) return false;
    nav->EnsureMesh();
    switch (nav->world().CalculatePath(sourcePosition, targetPosition, path.corners)) {
        case NavPathStatus::Complete: path.status = NavMeshPathStatus::PathComplete; break;
        case NavPathStatus::Partial: path.status = NavMeshPathStatus::PathPartial; break;
        case NavPathStatus::Invalid: path.status = NavMeshPathStatus::PathInvalid; break;
    }
    // A partial path also returns true, so callers that must reach the target have to check the
    // status.
    return path.status != NavMeshPathStatus::PathInvalid;
}

}  // namespace tv
