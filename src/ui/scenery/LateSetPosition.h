#pragma once
// Puts its object on `_target` (position and rotation) after all per-frame work.
#include "platform/core/Component.h"

namespace tv {

class LateSetPosition : public Component {
 public:
  Handle<GameObject> _target;
  void LateUpdate() override;
};

}  // namespace tv
