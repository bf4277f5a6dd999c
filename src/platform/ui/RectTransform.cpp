/*
 * Registers the layout fields for reflection, edits them by edge, and reports the resulting rects.
 * Both rect getters ask FrameOf for the object's frame at the current screen size and fall back to
 * a zero Rect when there is none.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Reflection.h"
#include "platform/ui/UiLayout.h"

namespace tv {

TV_COMPONENT(RectTransform, Component) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("pivot", &RectTransform::pivot);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  // Only the lower-left corner moves. With pivot 0.5, size 100 and position 0, raising it from -50
  // to -30 gives size 80 and position 10, so the upper-right corner stays at 50.
  const glm::vec2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1.f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 change = value - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.f);
  anchorMax = glm::vec2(1.f);
  sizeDelta = glm::vec2(0.f);
  anchoredPosition = glm::vec2(0.f);
}

Rect RectTransform::rect() const {
  auto f = FrameOf(gameObject(), ScreenSize());
  return f ? f->LocalRect() : Rect{};
}

Rect RectTransform::GetScreenRect() const {
  auto f = FrameOf(gameObject(), ScreenSize());
  return f ? f->ScreenRect() : Rect{};
}

}  // namespace tv
