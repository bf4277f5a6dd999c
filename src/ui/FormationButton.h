#pragma once
// FormationButton: one deployment point of the grid. A press on its collider hands the point to the grid, unless
// a screen element, the consent panel or the notice window is in the way.
#include "platform/core/Component.h"

namespace tv {

class FormationButton : public Component {
 public:
  /// True while a tap on a point must be ignored whatever the pointer does: the consent panel or overlay is
  /// shown, or the battle notice window is open.
  static bool TapBlocked();

  /// The pointer went down on the point's collider: ignored while the pointer is over the screen interface,
  /// otherwise as Press.
  void OnMouseDown() override;
  /// Hands the point to the grid unless TapBlocked (also the runner's "press", which has no pointer).
  void Press();
};

}  // namespace tv
