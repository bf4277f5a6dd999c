#pragma once
// FormationButton: one deployment point of the grid. A press on its collider hands the point to the grid, unless
// a screen element, the consent panel or the notice window is in the way.
#include "platform/core/Component.h"

namespace tv {

class FormationButton : public Component {
 public:
  /// True while a tap on a point must be ignored: the consent panel or overlay is shown, the pointer is over the
  /// screen interface, or the battle notice window is open.
  static bool TapBlocked();

  /// The pointer went down on the point's collider.
  void OnMouseDown() override;
  /// The same from a script (the runner's "press"), with the same blockers.
  void Press();
};

}  // namespace tv
