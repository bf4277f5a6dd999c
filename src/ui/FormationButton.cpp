/*
 * Turns a pointer press on this object's collider into a call on the grid. OnMouseDown drops
 * presses over the screen interface and then runs Press, which asks TapBlocked about the two
 * windows before handing over its own transform. Without a grid instance the press has no effect.
 */
#include "ui/FormationButton.h"

#include "platform/core/Reflection.h"
#include "platform/ui/EventSystem.h"
#include "ui/FormationButtonsVisuals.h"
#include "ui/NotificationUI.h"
#include "services/PrivacyPolicy.h"

namespace tv {

TV_COMPONENT(FormationButton, Component) { t.Method("Press", &FormationButton::Press); }

bool FormationButton::TapBlocked() {
  const PrivacyPolicy* policy = PrivacyPolicy::Instance.get();
  if (policy && (policy->IsUIActive() || policy->IsPolicyActive())) return true;
  const NotificationUI* notice = NotificationUI::Instance.get();
  return notice && notice->IsUIActive();
}

void FormationButton::OnMouseDown() {
  if (EventSystem::IsPointerOverGameObject()) return;  // a press on a button never reaches a point behind it
  Press();
}

void FormationButton::Press() {
  if (TapBlocked()) return;
  if (FormationButtonsVisuals* grid = FormationButtonsVisuals::Instance.get()) grid->OnPressButton(transform());
}

}  // namespace tv
