#pragma once
// CharacterBuildSliderProgress: keeps a castle button's progress bar on the training progress of the unit in
// training.
#include "platform/core/Component.h"

namespace tv {

class CharacterBuildSliderProgress : public Component {
 public:
  /// The bar (template setting).
  Handle<GameObject> _slider;
  /// The value last given to the bar, 0 to 1.
  float value() const { return _value; }

 protected:
  void Update() override;

 private:
  float _value = 0.f;
};

}  // namespace tv
