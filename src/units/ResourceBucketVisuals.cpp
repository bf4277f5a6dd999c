/*
 * Blends the fill part's local position and scale linearly between the empty and full settings,
 * starting from empty.
 */
#include "units/ResourceBucketVisuals.h"

#include <algorithm>

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(ResourceBucketVisuals, Component) {
  t.Field("_fill", &ResourceBucketVisuals::_fill);
  t.Field("_scaleEmpty", &ResourceBucketVisuals::_scaleEmpty);
  t.Field("_scaleFull", &ResourceBucketVisuals::_scaleFull);
  t.Field("_posEmpty", &ResourceBucketVisuals::_posEmpty);
  t.Field("_posFull", &ResourceBucketVisuals::_posFull);
}

void ResourceBucketVisuals::Start() { SetFillPercent(0.f); }

void ResourceBucketVisuals::SetFillPercent(float percent) {
  Transform* fill = _fill.get();
  if (!fill) return;
  // Without the clamp, mix would run past the end poses. With the default scales, 0.25 gives (1,
  // 0.25, 1), and 1.3 gives the full pose.
  const float t = std::clamp(percent, 0.f, 1.f);
  fill->SetLocalPosition(glm::mix(_posEmpty, _posFull, t));
  fill->SetLocalScale(glm::mix(_scaleEmpty, _scaleFull, t));
}

}  // namespace tv
