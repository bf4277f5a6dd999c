#pragma once
// CanvasGroup: fades, locks or lets the pointer through a whole subtree of the UI.
#include "platform/core/Component.h"

namespace tv {

class CanvasGroup : public Component {
 public:
  /// 0..1, multiplied into every graphic below (and with the groups above).
  float alpha = 1.f;
  /// False: no selectable below reacts (they draw as disabled); they still catch the pointer.
  bool interactable = true;
  /// False: graphics below are not hit, so the pointer reaches what lies behind them.
  bool blocksRaycasts = true;
  /// True: the groups above this one do not apply below it.
  bool ignoreParentGroups = false;

  /// True unless an enabled group on `go` or above it (up to one that ignores its parents) is not interactable.
  static bool GroupsAllowInteraction(const GameObject* go);
};

}  // namespace tv
