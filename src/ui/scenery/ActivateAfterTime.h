#pragma once
// Hides `_objectToActivate` when it starts and shows it again `_time` seconds of game time later.
#include "platform/core/Component.h"

namespace tv {

class ActivateAfterTime : public Component {
 public:
  Handle<GameObject> _objectToActivate;
  float _time = 0.05f;
  void Start() override;
  /// The delayed call: shows the object again if it still exists.
  void Activate();
};

}  // namespace tv
