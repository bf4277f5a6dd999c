/*
 * Supplies the test for OverlapRemover by passing the tag and both switches to the shared
 * RoadItemOrForwardWall; removeSelf is false, so a match removes the other object.
 */
#include "ui/DestroyOverlapping.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DestroyOverlapping, OverlapRemover) {
  t.Field("_tagName", &DestroyOverlapping::_tagName);
  t.Field("_destroyForwardRoadItems", &DestroyOverlapping::_destroyForwardRoadItems);
  t.Field("_destroysWalls", &DestroyOverlapping::_destroysWalls);
}

bool DestroyOverlapping::Removes(const GameObject& other) const {
  return RoadItemOrForwardWall(*gameObject(), other, _tagName, _destroyForwardRoadItems, _destroysWalls);
}

}  // namespace tv
