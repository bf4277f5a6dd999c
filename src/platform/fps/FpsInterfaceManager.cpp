/*
 * Pulls the stick and look area values every frame in Update, while button presses arrive as calls
 * between updates. Both ways end in the same event handler, and without one they do nothing.
 */
#include "platform/fps/FpsInterfaceManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsTouchInterface.h"
#include "platform/fps/TouchJoystick.h"
#include "platform/fps/TouchLookArea.h"

namespace tv {

TV_COMPONENT(FpsInterfaceManager, Component) {
  t.Field("touchInterface", &FpsInterfaceManager::touchInterface);
  t.Method("OnFireButton", &FpsInterfaceManager::OnFireButton);
  t.Method("OnReloadButton", &FpsInterfaceManager::OnReloadButton);
}

void FpsInterfaceManager::Start() {
  if (!touchInterface) touchInterface = GetComponentInChildren<FpsTouchInterface>(true);
}

void FpsInterfaceManager::Update() {
  FpsInput* handler = eventHandler.get();
  FpsTouchInterface* ui = touchInterface.get();
  if (!handler || !ui) return;
  const TouchJoystick* stick = ui->joystick.get();
  // The handler keeps its last walk value, so a missing or disabled stick must write zero or the
  // player would walk on.
  handler->SetMove(stick && stick->isActiveAndEnabled() ? stick->value() : glm::vec2(0.f));
  // TakeDelta empties the area, so each drag is added to the turn once.
  if (TouchLookArea* look = ui->lookArea.get()) handler->AddLook(look->TakeDelta());
}

void FpsInterfaceManager::OnFireButton() {
  if (FpsInput* h = eventHandler.get()) h->PressFire();
}

void FpsInterfaceManager::OnReloadButton() {
  if (FpsInput* h = eventHandler.get()) h->PressReload();
}

}  // namespace tv
