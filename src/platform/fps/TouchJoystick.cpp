/*
 * Tracks one finger by its id: Update first looks for a new finger if none is held, then turns the
 * held finger's position into the value and the knob's offset. Release resets all three together,
 * both on lifting and on disabling.
 */
#include "platform/fps/TouchJoystick.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace tv {

TV_COMPONENT(TouchJoystick, Component) { t.Field("knob", &TouchJoystick::knob); }

void TouchJoystick::Release() {
  finger_ = -1;
  value_ = glm::vec2(0.f);
  if (RectTransform* k = knob.get()) k->anchoredPosition = glm::vec2(0.f);
}

void TouchJoystick::OnDisable() { Release(); }

void TouchJoystick::Update() {
  auto* area = GetComponent<RectTransform>();
  if (!area) return;
  const Rect screen = area->GetScreenRect();
  const int n = Input::touchCount();
  if (finger_ < 0) {
    for (int i = 0; i < n; ++i) {
      const Touch t = Input::GetTouch(i);
      // Only a touch that begins here counts, so a finger sliding in from outside doesn't take the
      // stick.
      if (t.phase == TouchPhase::Began && screen.Contains(t.position)) {
        finger_ = t.fingerId;
        break;
      }
    }
  }
  if (finger_ < 0) return;
  for (int i = 0; i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId != finger_) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
    const float half = 0.5f * screen.width;
    // On a rect 200 pixels wide, a finger 50 to the right of the centre gives x = 0.5.
    glm::vec2 v = half > 0.f ? (t.position - screen.center()) / half : glm::vec2(0.f);
    const float len = glm::length(v);
    if (len > 1.f) v /= len;
    value_ = v;
    if (RectTransform* k = knob.get()) k->anchoredPosition = v * (0.5f * area->rect().width);
    return;
  }
  // Reached when the held finger ended, was cancelled or is no longer among the touches.
  Release();
}

}  // namespace tv
