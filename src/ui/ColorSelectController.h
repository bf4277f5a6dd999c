#pragma once
// ColorSelectController: the colour-choice screen ("CharacterCustomization"). The player picks a team colour
// among the swatches (stored at once as "PLAYER_COLOR") and goes on to the battle with the next button, which also
// stores "PLAYER_COLOR_SET"; a player who has chosen once goes straight on. Every pick raises OnColorSelected, so
// the swatches mark the choice and the units on show put it on.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace tv {

class ColorSelectController : public Component {
 public:
  /// Shown while the battle scene loads.
  Handle<GameObject> _loadingUI;
  /// The colour index currently chosen.
  int SelectedColor = 0;

  static inline Handle<ColorSelectController> Instance;
  using UIEvent = Event<>;
  /// Raised after every pick; swatches and unit colours subscribe while enabled.
  static inline UIEvent OnColorSelected;

  /// `SelectedColor` = index, stored as the player's colour, then OnColorSelected.
  void OnSelectColor(int index);
  /// Bound to the next button: requests "Game", shows the loading panel, stores the colour as chosen.
  void OnButtonNext();
  static void OnColorSelectedInvoke();

 protected:
  void Start() override;
};

}  // namespace tv
