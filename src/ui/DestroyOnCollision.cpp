/*
 * Supplies the test for OverlapRemover by passing the tag and both switches to the shared
 * RoadItemOrForwardWall; removeSelf is true here, so a match removes this object.
 */
#include "ui/DestroyOnCollision.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DestroyOnCollision, OverlapRemover) {
  t.Field("_tagName", &DestroyOnCollision::_tagName);
  t.Field("_destroyForwardRoadItems", &DestroyOnCollision::_destroyForwardRoadItems);
  t.Field("_destroysWalls", &DestroyOnCollision::_destroysWalls);
}

bool DestroyOnCollision::Removes(const GameObject& other) const {
  return RoadItemOrForwardWall(*gameObject(), other, _tagName, _destroyForwardRoadItems, _destroysWalls);
}

}  // namespace tv
