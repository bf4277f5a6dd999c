/*
 * Mirrors the effect distance across both axes: (2, 1) gives (2, 1), (2, -1), (-2, 1) and (-2,
 * -1).
 */
#include "platform/ui/Outline.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(Outline, Shadow) {}

std::vector<glm::vec2> Outline::Offsets() const {
  const glm::vec2 d = effectDistance;
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

}  // namespace tv
