#pragma once
// Slider: a value between minValue and maxValue, shown by a fill and a handle, set by the pointer or by code.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TV_UI_NAMED_ENUM(SliderDirection, std::string_view("LeftToRight"), std::string_view("RightToLeft"),
                 std::string_view("BottomToTop"), std::string_view("TopToBottom"));

class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0.f;
  float maxValue = 1.f;
  /// True: the value is rounded to a whole number.
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Stretched from the start to the value (or, when it carries a Filled image, its fill amount follows).
  Handle<RectTransform> fillRect;
  /// Placed at the value; the pointer is read across its parent's rect.
  Handle<RectTransform> handleRect;
  /// Raised with the new value when it changes through SetValue or the pointer.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps to [min, max] (rounds with wholeNumbers; not a number reads as min); raises onValueChanged when the
  /// stored value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// 0..1 between min and max (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnEnable() override;
  void UpdateVisualState() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  friend struct SliderAccess;
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 screen);

  float value_ = 0.f;
};

}  // namespace tv
