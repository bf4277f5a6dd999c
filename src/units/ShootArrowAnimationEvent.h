#pragma once
// ShootArrowAnimationEvent: the archer's clips call OnShoot at the release and OnStop at the end of shooting.
#include "platform/core/Component.h"

namespace tv {

class archer;

class ShootArrowAnimationEvent : public Component {
 public:
  /// The unit's ranged add-on (looked up on this object when unset).
  Handle<archer> _archer;
  void Awake() override;
  void OnShoot();
  void OnStop();
};

}  // namespace tv
