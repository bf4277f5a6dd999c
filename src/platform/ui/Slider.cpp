/*
 * Turns pointer positions and script values into a number within the limits, and shows it through
 * a fill and a handle. The setters and the pointer both go through Set, which clamps, stores,
 * redraws and then raises the event if asked. Reflection binds the stored value directly, so
 * OnEnable clamps it without an event. UpdateVisualState redraws from current fields, which picks
 * up changed limits or direction.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace tv {

// Slider befriends this struct, which is what lets it name the private value_.
struct SliderAccess {
  static void Reflect(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("direction", &Slider::direction);
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Field("value", &Slider::value_);
    t.Method("SetValue", &Slider::SetValue);
  }
};

TV_COMPONENT(Slider, Selectable) { SliderAccess::Reflect(t); }

float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN compares false with both limits, so std::clamp could not bring it into range; infinities
  // can go on to the clamp.
  if (!std::isfinite(v)) v = std::isnan(v) ? lo : v;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  // A drag that leaves the clamped value unchanged raises no event. The new value is stored before
  // Invoke, so listeners can read it.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0.f;
  // Reversed limits work too: min 10, max 0 and value 7.5 give 0.25.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::UpdateVisualState() {
  Selectable::UpdateVisualState();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    Image* img = fill->GetComponent<Image>();
    if (img && img->type == ImageType::Filled) {
      img->fillAmount = n;
    } else {
      // At n = 0.25 a left-to-right fill spans 0 to 0.25 of its parent, a right-to-left one 0.75
      // to 1; the other axis stays fully stretched.
      glm::vec2 lo(0.f), hi(1.f);
      (reversed ? lo : hi)[axis] = reversed ? 1.f - n : n;
      fill->anchorMin = lo;
      fill->anchorMax = hi;
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo(0.f), hi(1.f);
    lo[axis] = hi[axis] = reversed ? 1.f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::SetFromPointer(glm::vec2 screen) {
  const GameObject* area = gameObject();
  // Anchors are fractions of the parent, so the pointer is measured across the parent's rect; the
  // handle's own rect moves with the value.
  if (RectTransform* h = handleRect.get(); h && h->transform()->parent()) area = h->transform()->parent()->gameObject();
  else if (RectTransform* f = fillRect.get(); f && f->transform()->parent()) area = f->transform()->parent()->gameObject();
  auto frame = FrameOf(area, ScreenSize());
  if (!frame) return;
  const Rect r = frame->ScreenRect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const float span = vertical ? r.height : r.width;
  if (span <= 0.f) return;
  // With r.x = 100 and width 200, a pointer at x = 150 gives 0.25, which becomes 0.75 when
  // reversed.
  float n = std::clamp(((vertical ? screen.y - r.y : screen.x - r.x)) / span, 0.f, 1.f);
  SetNormalizedValue(reversed ? 1.f - n : n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace tv
