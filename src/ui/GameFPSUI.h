#pragma once
// GameFPSUI: the first-person soldier's touch interface's own button: back to the battle view.
#include "platform/core/Component.h"

namespace tv {

class GameFPSUI : public Component {
 public:
  /// Bound to the back button.
  void OnButtonBack();
};

}  // namespace tv
