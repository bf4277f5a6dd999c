/*
 * Holds the chosen colour and passes it to the stored settings and to the listeners. Start
 * publishes Instance, through which the swatches reach the controller, and reports swatches whose
 * index lies outside the colour table without stopping them. OnSelectColor handles a pick, and
 * OnButtonNext leaves for the battle, called either by the button or by Start itself.
 */
#include "ui/ColorSelectController.h"

#include <string>

#include "model/GameModel.h"
#include "model/MaterialsSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "ui/ColorSelectButton.h"

namespace tv {

TV_COMPONENT(ColorSelectController, Component) {
  t.Field("_loadingUI", &ColorSelectController::_loadingUI);
  t.Field("SelectedColor", &ColorSelectController::SelectedColor);
  t.Method("OnSelectColor", &ColorSelectController::OnSelectColor);
  t.Method("OnButtonNext", &ColorSelectController::OnButtonNext);
}

void ColorSelectController::Start() {
  Instance = this;
  if (GameObject* loading = _loadingUI.get()) loading->SetActive(false);
  // Every swatch must be a colour the units can wear: a swatch past the table is a fault of the scene.
  if (const MaterialsSettings* table = MaterialsSettings::Instance.get())
    for (const ColorSelectButton* swatch : FindObjectsOfType<ColorSelectButton>(true))
      if (swatch->_index < 0 || swatch->_index >= static_cast<int>(table->Materials.size()))
        Debug::LogError("CharacterCustomization: swatch '" + swatch->name() + "' has colour " +
                        std::to_string(swatch->_index) + ", which the colour table lacks");
  // Has to come after the panel was hidden above, because OnButtonNext shows it again for the
  // load.
  if (GameModel::PlayerColorSet()) OnButtonNext();
}

void ColorSelectController::OnSelectColor(int index) {
  // Set before the event is raised: swatches read SelectedColor in their Refresh and would
  // otherwise mark the previous choice.
  SelectedColor = index;
  GameModel::SetPlayerColor(index);
  OnColorSelectedInvoke();
}

void ColorSelectController::OnButtonNext() {
  SceneManager::LoadScene("Game");
  if (GameObject* loading = _loadingUI.get()) loading->SetActive(true);
  GameModel::SetPlayerColorSet(true);
}

void ColorSelectController::OnColorSelectedInvoke() {
  if (!OnColorSelected.empty()) OnColorSelected.Invoke();
}

}  // namespace tv
