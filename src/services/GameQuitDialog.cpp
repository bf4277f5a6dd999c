/*
 * Shows the quit alert on Back and acts on the answer. Update only opens the alert; the label of
 * the pressed button arrives later through NativeAlert::buttonClicked, which this component
 * listens to while enabled.
 */
#include "services/GameQuitDialog.h"

#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/services/Services.h"

namespace tv {

TV_COMPONENT(GameQuitDialog, Component) {}

void GameQuitDialog::OnEnable() {
  subscription_ = NativeAlert::buttonClicked.Add(this, [this](std::string label) { alertButtonClickedEvent(label); });
}

// The listener captures this component, so it is removed by the id that OnEnable stored.
void GameQuitDialog::OnDisable() { NativeAlert::buttonClicked.Remove(subscription_); }

void GameQuitDialog::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (_quitDialogActive) {
    Application::Quit();
    return;
  }
  // One alert at a time: Back while it is open opens no second one.
  if (!Services::alert().IsOpen()) Services::alert().Show(kTitle, kMessage, OK, CANCEL);
}

void GameQuitDialog::alertButtonClickedEvent(const std::string& positiveButton) {
  // Compares the text, so it must stay the same constant that Show was given.
  if (positiveButton == CANCEL) {
    _quitDialogActive = false;
    return;
  }
  Application::Quit();
}

}  // namespace tv
