#include "model/CharacterBuildSliderProgress.h"

#include "model/CharacterManager.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(CharacterBuildSliderProgress, Component) { t.Field("_slider", &CharacterBuildSliderProgress::_slider); }

void CharacterBuildSliderProgress::Update() {
  if (CharacterManager* manager = CharacterManager::Instance.get()) _value = manager->CurrentBuildProgress();
}

}  // namespace tv
