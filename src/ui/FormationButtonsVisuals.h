#pragma once
// FormationButtonsVisuals: the grid of tappable deployment points laid on the battlefield around its object,
// built shortly after the battle scene starts. A tapped point hands itself to the unit-placement manager.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class CharacterManager;

class FormationButtonsVisuals : public Component {
 public:
  /// The grid of the current scene, set when the grid is built (0.15 s after start), not before.
  static inline Handle<FormationButtonsVisuals> Instance;

  /// Grid width setting: columns run from −(x / 2) up to, not including, x / 2 (so 17 gives 16 columns).
  int _buttonsX = 17;
  /// Grid depth setting, rows counted the same way (14 rows).
  int _buttonsZ = 14;
  /// World units between neighbouring points.
  int buttonSpacing = 4;
  /// Receives the taps.
  Handle<CharacterManager> _characterManager;
  /// Every point created, in creation order (columns outer, rows inner); a point may since be destroyed.
  std::vector<Handle<GameObject>> Buttons;

  /// The point template, loaded by resource path.
  static constexpr std::string_view PointTemplate = "Game/FormationButton";
  /// Settings beyond this are clamped (with a warning): the grid is for one battlefield.
  static constexpr int MaxGridSide = 64;
  /// Delay of the build after start, s (the placement manager and the scenery come up first).
  static constexpr float LateInitDelay = 0.15f;

  /// Passes the tapped point to the placement manager, which places the selected unit there.
  void OnPressButton(Transform* point);
  /// Hides the grid's own object and with it every point (the battle starts).
  void HideButtons();
  /// Shows every point that still exists again, those hidden beside scenery included (units cleared).
  void RestartButtons();
  /// Builds the grid: points at (x + i × spacing, y, z + j × spacing) around this object, children of it,
  /// named "Point 0", "Point 1", ... in creation order.
  void LateInit();

 protected:
  void Start() override;
};

}  // namespace tv
