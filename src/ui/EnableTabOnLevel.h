#pragma once
// EnableTabOnLevel: greys out and locks one unit tab until the stored level reaches its own.
#include "platform/core/Component.h"

namespace tv {

class EnableTabOnLevel : public Component {
 public:
  /// The level from which the tab can be pressed.
  int _neededLevel = 0;

  /// The tint of a locked tab's pictures and labels.
  static constexpr float LockedAlpha = 0.3f;

 protected:
  void Start() override;
};

}  // namespace tv
