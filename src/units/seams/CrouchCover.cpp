/*
 * Joins the shared cover list shortly after starting and answers requests with a random point on
 * the asking unit's side along x.
 */
#include "units/seams/CrouchCover.h"

#include "model/GameModel.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(CrouchCover, Component) { t.Method("LateStart", &CrouchCover::LateStart); }

void CrouchCover::Start() { Invoke("LateStart", 0.1f); }

void CrouchCover::LateStart() { GameModel::CrouchCoverList.emplace_back(this); }

glm::vec3 CrouchCover::GetCoverPoint(Transform* supplicant, Transform* opponent) {
  glm::vec3 p = transform()->position();
  const float u1 = Random::value();
  const float u2 = Random::value();
  // Cover at x 10, unit at x 4, u1 0.5: x becomes 7.5.
  p.x += (p.x > supplicant->position().x ? -1.f : 1.f) * (u1 + 2.f);
  p.z += 2.f * u2 + 2.f;
  return p;
}

}  // namespace tv
