/*
 * Gathers the drag of one captured finger until TakeDelta collects it, so movement from several
 * updates adds up if nobody reads in between. Disabling drops both the finger and the uncollected
 * turn.
 */
#include "platform/fps/TouchLookArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace tv {

TV_COMPONENT(TouchLookArea, Component) { t.Field("sensitivity", &TouchLookArea::sensitivity); }

glm::vec2 TouchLookArea::TakeDelta() {
  const glm::vec2 d = delta_;
  delta_ = glm::vec2(0.f);
  return d;
}

void TouchLookArea::OnDisable() {
  finger_ = -1;
  delta_ = glm::vec2(0.f);
}

void TouchLookArea::Update() {
  auto* area = GetComponent<RectTransform>();
  if (!area) return;
  const int n = Input::touchCount();
  if (finger_ < 0) {
    const Rect screen = area->GetScreenRect();
    for (int i = 0; i < n; ++i) {
      const Touch t = Input::GetTouch(i);
      if (t.phase == TouchPhase::Began && screen.Contains(t.position) &&
          !EventSystem::IsPointerOverGameObject(t.fingerId)) {
        finger_ = t.fingerId;
        return;  // the finger's first frame carries no movement
      }
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId != finger_) continue;
    // At a sensitivity of 0.15, a drag of 100 pixels adds 15 degrees. It is added before the phase
    // check so that the movement of the finger's last frame still counts.
    delta_ += t.deltaPosition * sensitivity;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) finger_ = -1;
    return;
  }
  // The finger vanished without an end phase; letting go here allows a new one to be captured.
  finger_ = -1;
}

}  // namespace tv
