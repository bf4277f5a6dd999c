#pragma once
// The nearest live unit of a list as a target, kept while the held one is within 2: the scan that the energy balls
// and the standalone fighter share.
#include <glm/glm.hpp>

#include "model/GameModel.h"

namespace tv {

/// Walks `candidates` in order; stops as soon as `target` is alive and within 2 of `self`, else points it at the
/// nearest live unit seen (the first one on a tie). Leaves it unchanged when no unit is alive.
inline void RetargetNearest(const GameModel::ObjectList& candidates, const glm::vec3& self, Handle<Transform>& target) {
  float nearest = 0.f;
  bool any = false;
  for (const auto& entry : candidates) {
    GameObject* unit = entry.get();
    if (!unit) continue;
    if (const Transform* held = target.get(); held && glm::distance(self, held->position()) < 2.f) return;
    const float d = glm::distance(self, unit->transform()->position());
    if (any && !(d < nearest)) continue;
    any = true;
    nearest = d;
    target = unit->transform();
  }
}

}  // namespace tv
