/*
 * Turns its object about the y axis while the action is Rotate; two scene-bound methods switch the
 * action.
 */
#include "ui/WeaponContainerUI.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(WeaponContainerUI, Component) {
  t.Method("StartActionRotate", &WeaponContainerUI::StartActionRotate);
  t.Method("StartActionStill", &WeaponContainerUI::StartActionStill);
}

void WeaponContainerUI::Update() {
  if (_action == Action::Rotate) transform()->Rotate(glm::vec3(0.f, DegreesPerSecond * Time::deltaTime(), 0.f));
}

void WeaponContainerUI::StartActionRotate() {
  // Added to the present rotation, so calling this again while turning jumps a further 10°.
  transform()->Rotate(glm::vec3(0.f, StartTurnDegrees, 0.f));
  _action = Action::Rotate;
}

void WeaponContainerUI::StartActionStill() {
  transform()->SetEulerAngles(glm::vec3(0.f));
  _action = Action::Still;
}

}  // namespace tv
