#pragma once
// RectTransform: the UI layout of an object, beside its Transform. The object's rect comes from its parent's rect,
// its anchors, pivot, size and offset, scaled by the canvas; the Transform's local scale (x, y) applies too.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace tv {

class RectTransform : public Component {
 public:
  /// Anchors in 0..1 of the parent rect: equal anchors pin a point, different ones stretch with the parent.
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  /// The point the rect is placed and scaled about, 0..1 of the rect.
  glm::vec2 pivot{0.5f};
  /// Size beyond the anchors' span, canvas units (the full size when the anchors meet).
  glm::vec2 sizeDelta{100.f, 100.f};
  /// Pivot offset from the anchors' reference point, canvas units.
  glm::vec2 anchoredPosition{0.f};

  /// Lower-left corner relative to the lower-left anchor, canvas units.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /// Upper-right corner relative to the upper-right anchor, canvas units.
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.f) - pivot); }
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  /// Stretches over the whole parent (anchors 0..1, no offsets).
  void Stretch();

  /// The rect in local units around the pivot, as laid out on the current screen; zero when not under a canvas.
  Rect rect() const;
  /// The rect in screen pixels on the current screen (origin bottom-left); zero when not under a canvas.
  Rect GetScreenRect() const;
};

}  // namespace tv
