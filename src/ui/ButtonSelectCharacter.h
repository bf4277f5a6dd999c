#pragma once
// ButtonSelectCharacter: one unit button of the set-up panel. It shows its unit's price, greys itself out below
// its level (and hides when more than five levels away), marks itself while its unit is the selected one, and
// hands its index to the unit-placement manager when pressed.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Image;
class Text;

class ButtonSelectCharacter : public Component {
 public:
  /// Frame shown while this button's unit is selected.
  Handle<Image> _unitSelectedSquare;
  /// Frame shown while it is not.
  Handle<Image> _unitUnSelectedSquare;
  /// The unit's index in the placement manager's troop list.
  int index = 0;
  /// Optional price display (the price × 2.5).
  Handle<Text> _priceText;
  /// Optional unit name display.
  Handle<Text> _nameText;
  Color _textColorSelected{1.f};
  Color _textColorUnSelected{1.f};
  /// The level from which the button can be pressed.
  int _neededLevel = 0;

  /// The tint of a button below its level.
  static constexpr float LockedAlpha = 0.3f;
  /// Levels short of _neededLevel up to which the button is still shown (greyed).
  static constexpr int ShownLevelsAhead = 5;

  /// Bound to the button: selects this unit.
  void OnPress();
  /// Hides the price label's object.
  void DisablePrice();
  /// Writes the price, then redraws.
  void Init();
  /// Follows the selection from now on, redraws, and hides the button when it is far above the level.
  void LateEnable();
  /// Drawn selected exactly when the manager's selected unit is this index.
  void Refresh();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawSelected(bool selected);
  void Unsubscribe();

  std::uint64_t subscription_ = 0;
};

}  // namespace tv
