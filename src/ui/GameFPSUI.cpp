/*
 * Forwards the back button to the battle controller, and does nothing while there is no controller
 * instance.
 */
#include "ui/GameFPSUI.h"

#include "model/GameController.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(GameFPSUI, Component) { t.Method("OnButtonBack", &GameFPSUI::OnButtonBack); }

void GameFPSUI::OnButtonBack() {
  if (GameController* c = GameController::Instance.get()) c->OnButtonBackToSpectatorMode();
}

}  // namespace tv
