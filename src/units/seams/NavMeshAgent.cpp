/*
 * Walks the agent straight towards its destination at constant height, unless it is stopped, off
 * the mesh or already close enough.
 */
#include "units/seams/NavMeshAgent.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(NavMeshAgent, Component) {
  t.Field("speed", &NavMeshAgent::speed);
  t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

void NavMeshAgent::Update() {
  if (!hasDestination_ || stopped_ || !onNavMesh) return;
  Transform* t = transform();
  glm::vec3 pos = t->position();
  glm::vec3 to = destination_ - pos;
  to.y = 0.f;
  const float dist = glm::length(to);
  if (dist <= stoppingDistance || dist < 1e-4f) return;
  // At distance 5 with stoppingDistance 2 a step covers at most 3, so the agent can't overshoot.
  const float step = std::min(dist - stoppingDistance, speed * Time::deltaTime());
  t->SetPosition(pos + to / dist * step);
  t->SetForward(to);
}

}  // namespace tv
