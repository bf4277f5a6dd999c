#pragma once
// CharacterBuildSliderProgress: keeps a castle button's progress bar on the training progress of the unit in
// training.
#include "platform/core/Component.h"

namespace tv {

class Slider;

class CharacterBuildSliderProgress : public Component {
 public:
  /// The bar (template setting); its value becomes the build progress, 0 to 1, every frame.
  Handle<Slider> _slider;

 protected:
  void Update() override;
};

}  // namespace tv
