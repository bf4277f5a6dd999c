/*
 * Supplies an OverlapRemover test built on tag, z order and, optionally, distance.
 */
#include "ui/DestroyOverlappingForward.h"

#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(DestroyOverlappingForward, OverlapRemover) {
  t.Field("_tagName", &DestroyOverlappingForward::_tagName);
  t.Field("_minDistToDestroy", &DestroyOverlappingForward::_minDistToDestroy);
  t.Field("_useMinDist", &DestroyOverlappingForward::_useMinDist);
}

bool DestroyOverlappingForward::Removes(const GameObject& other) const {
  const glm::vec3 self = transform()->position(), at = other.transform()->position();
  // An item at exactly the same z is kept, so of two items level with each other neither removes
  // the other.
  if (!other.CompareTag(_tagName) || at.z <= self.z) return false;
  // The limit is exclusive: with 1, a distance of 0.8 matches and 1.0 does not.
  return !_useMinDist || glm::distance(self, at) < _minDistToDestroy;
}

}  // namespace tv
