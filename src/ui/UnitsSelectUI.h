#pragma once
// UnitsSelectUI: the bar that holds the unit buttons. At start it locks the buttons still below their unlock
// level and hides the last two below level 10.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class UnitsSelectUI : public Component {
 public:
  /// The bar of the current scene, set when it starts.
  static inline Handle<UnitsSelectUI> Instance;

  /// Objects DisableAllSelectUI hides.
  std::vector<Handle<GameObject>> _unitsSelect;
  /// The unit buttons, each carrying a ButtonSelectCharacter (ten or more).
  std::vector<Handle<GameObject>> _unitsButtons;
  /// Picture of a locked button (a sprite name).
  std::string _lockedSprite;
  /// One unlock level per button, in the same order.
  std::vector<int> _unitUnlockLevel;

  /// Buttons from this index on are hidden below HiddenBelowLevel.
  static constexpr int LateButtonsFrom = 8;
  static constexpr int LateButtonsCount = 2;
  static constexpr int HiddenBelowLevel = 10;

  /// Bound in the scene: hides every object of _unitsSelect.
  void DisableAllSelectUI();

 protected:
  void Start() override;
};

}  // namespace tv
