/*
 * Copies the manager's build progress into the slider each frame; with no manager or no bar,
 * nothing changes. CharacterManager switches the bar's object on and off.
 */
#include "model/CharacterBuildSliderProgress.h"

#include "model/CharacterManager.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"

namespace tv {

TV_COMPONENT(CharacterBuildSliderProgress, Component) { t.Field("_slider", &CharacterBuildSliderProgress::_slider); }

void CharacterBuildSliderProgress::Update() {
  CharacterManager* manager = CharacterManager::Instance.get();
  Slider* bar = _slider.get();
  if (manager && bar) bar->SetValue(manager->CurrentBuildProgress());
}

}  // namespace tv
