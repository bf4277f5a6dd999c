#pragma once
// The units' one door to the navigation agent: every call the units make on an agent goes through here, and each
// tolerates a missing agent.
#include <glm/glm.hpp>

#include "platform/nav/NavMeshAgent.h"

namespace tv::unitnav {

/// Stops the agent where it stands; its path is kept.
inline void Stop(NavMeshAgent* a) {
  if (a) a->isStopped = true;
}
/// Lets a stopped agent go on.
inline void Resume(NavMeshAgent* a) {
  if (a) a->isStopped = false;
}
inline void SetDestination(NavMeshAgent* a, const glm::vec3& p) {
  if (a) a->SetDestination(p);
}
/// False for a missing agent.
inline bool IsOnNavMesh(const NavMeshAgent* a) { return a && a->isOnNavMesh(); }
inline float StoppingDistance(const NavMeshAgent* a) { return a ? a->stoppingDistance : 0.f; }

}  // namespace tv::unitnav
