#pragma once
// PremiumModeButton: one button of the action-mode bar; pressing it asks the battle controller to enter its mode.
#include "model/PremiumModes.h"
#include "platform/core/Component.h"

namespace tv {

class Text;

class PremiumModeButton : public Component {
 public:
  PremiumModes _mode = PremiumModes::PistolMode;
  /// The button's caption, set to "使用" when it starts.
  Handle<Text> _text;

  /// Bound to the button.
  void OnPress();

  static constexpr const char* Caption = "使用";

 protected:
  void Start() override;
};

}  // namespace tv
