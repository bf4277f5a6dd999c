/*
 * Hands out places to crouch at an obstacle and keeps track of who holds them. Points, marks and
 * holders are parallel vectors for each side, matched by index, and must keep equal lengths.
 * LateStart sizes them, then GetCoverPoint and ReleaseCoverPoint set and clear a mark together
 * with its holder. Before LateStart there are no marks, so a request finds no free point.
 */
#include "units/CrouchCover.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(CrouchCover, Component) {
  t.Field("CoverPointsToAssign", &CrouchCover::CoverPointsToAssign);
  t.Field("CoverPointsL", &CrouchCover::CoverPointsL);
  t.Field("CoverPointsR", &CrouchCover::CoverPointsR);
  t.Field("_assignLRPointsAtStart", &CrouchCover::_assignLRPointsAtStart);
  t.Method("LateStart", &CrouchCover::LateStart);
}

void CrouchCover::Start() { Invoke("LateStart", 0.1f); }

void CrouchCover::LateStart() {
  if (_assignLRPointsAtStart) {
    std::vector<Handle<Transform>> right, left;
    const float x = transform()->position().x;
    for (const Handle<Transform>& p : CoverPointsToAssign) {
      if (!p) continue;
      (p->position().x > x ? right : left).push_back(p);
    }
    CoverPointsR = std::move(right);
    CoverPointsL = std::move(left);
  }
  CoverPointsTakenL.assign(CoverPointsL.size(), false);
  CoverPointsTakenR.assign(CoverPointsR.size(), false);
  _holdersL.assign(CoverPointsL.size(), nullptr);
  _holdersR.assign(CoverPointsR.size(), nullptr);
  // Joined last, so units find the cover only once its marks and holders are ready.
  GameModel::CrouchCoverList.emplace_back(this);
}

bool CrouchCover::CoverPointsAvailable() const {
  for (const auto* side : {&CoverPointsTakenL, &CoverPointsTakenR})
    for (bool taken : *side)
      if (!taken) return true;
  return false;
}

glm::vec3 CrouchCover::GetCoverPoint(Transform* supplicant, Transform* opponent) {
  // The asker may still hold a point here from an earlier camp.
  ReleaseCoverPoint(supplicant);
  Side sides[] = {{&CoverPointsL, &CoverPointsTakenL, &_holdersL}, {&CoverPointsR, &CoverPointsTakenR, &_holdersR}};
  Side* bestSide = nullptr;
  size_t bestIndex = 0;
  // Below any real distance, so that a point at distance 0 can win; without an opponent all points
  // score 0 and the first free one is taken.
  float bestDistance = -1.f;
  for (Side& side : sides) {
    const size_t n = std::min(side.points->size(), side.taken->size());
    for (size_t i = 0; i < n; ++i) {
      const Transform* p = (*side.points)[i].get();
      if ((*side.taken)[i] && !(*side.holders)[i]) (*side.taken)[i] = false;  // its holder is gone
      if (!p || (*side.taken)[i]) continue;
      const float d = opponent ? glm::distance(p->position(), opponent->position()) : 0.f;
      if (d > bestDistance) {
        bestDistance = d;
        bestSide = &side;
        bestIndex = i;
      }
    }
  }
  if (bestSide) {
    (*bestSide->taken)[bestIndex] = true;
    (*bestSide->holders)[bestIndex] = supplicant;
    return (*bestSide->points)[bestIndex]->position();
  }
  // Beside the cover on the asker's side.
  glm::vec3 p = transform()->position();
  const float u1 = Random::value();
  const float u2 = Random::value();
  // With the cover at x = 10, the asker at x = 4 and u1 = 0.5, the point lies at 10 - 2.5 = 7.5.
  // It is not marked, so there is nothing to give back later.
  p.x += (p.x > supplicant->position().x ? -1.f : 1.f) * (u1 + 2.f);
  p.z += 2.f * u2 + 2.f;
  return p;
}

void CrouchCover::ReleaseCoverPoint(Transform* supplicant) {
  // A null asker would match every slot that has no holder.
  if (!supplicant) return;
  for (auto [holders, taken] : {std::pair{&_holdersL, &CoverPointsTakenL}, std::pair{&_holdersR, &CoverPointsTakenR}})
    for (size_t i = 0; i < holders->size() && i < taken->size(); ++i)
      if ((*holders)[i] == supplicant) {
        (*holders)[i] = nullptr;
        (*taken)[i] = false;
      }
}

}  // namespace tv
