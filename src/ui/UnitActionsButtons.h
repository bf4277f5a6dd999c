#pragma once
// UnitActionsButtons: the Attack and Defend buttons that set the player side's standing order. The active order's
// button is drawn selected, ringed and disabled; the other can be pressed.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Button;
class Image;

class UnitActionsButtons : public Component {
 public:
  Color _colorSelected{1.f};
  Color _colorSelectable{1.f};
  Handle<Image> _imageAttack;
  Handle<Image> _imageDefense;
  Handle<Button> _buttonAttack;
  Handle<Button> _buttonDefnse;
  /// Rings drawn around the active order's button.
  Handle<GameObject> _circleAttack;
  Handle<GameObject> _circleDefense;
  /// Dark backdrop, shown when the battle's location asks for it.
  Handle<GameObject> _showUnitActionsBackground;

  /// Bound to the Attack button.
  void OnSelectAttack();
  /// Bound to the Defend button.
  void OnSelectDefense();
  /// Redraws both buttons from GameModel::PlayerTactic.
  void UpdateButtons();
  /// Draws one button: its ring shown exactly when selected; selected takes _colorSelected and is disabled,
  /// unselected takes _colorSelectable and is enabled. Each part may be null.
  void SetButton(bool isSelected, Image* buttonImage, Button* button, GameObject* ring);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace tv
