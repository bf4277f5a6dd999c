/*
 * Supplies an OverlapRemover test on tag, z order and a fixed distance, with a list of objects
 * that are spared.
 */
#include "ui/DestroyOverlappingForwardWExclusion.h"

#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(DestroyOverlappingForwardWExclusion, OverlapRemover) {
  t.Field("_tagName", &DestroyOverlappingForwardWExclusion::_tagName);
  t.Field("_exclusions", &DestroyOverlappingForwardWExclusion::_exclusions);
}

bool DestroyOverlappingForwardWExclusion::Removes(const GameObject& other) const {
  // Exclusions are matched by object identity, not by name or tag. An empty handle matches
  // nothing, as other is a real object.
  for (const Handle<GameObject>& e : _exclusions)
    if (e.get() == &other) return false;
  const glm::vec3 self = transform()->position(), at = other.transform()->position();
  return other.CompareTag(_tagName) && at.z > self.z && glm::distance(self, at) < 1.f;
}

}  // namespace tv
