#pragma once
// WeaponContainerUI: a turntable for a weapon model shown on a button: turning slowly, or held still.
#include "platform/core/Component.h"

namespace tv {

class WeaponContainerUI : public Component {
 public:
  enum class Action { None, Rotate, Still };

  /// Turning speed about the vertical axis, degrees per second of game time.
  static constexpr float DegreesPerSecond = 30.f;
  /// The turn given at once when the turning starts, degrees.
  static constexpr float StartTurnDegrees = 10.f;

  /// Bound in the scene: a 10° turn now, then 30° per second.
  void StartActionRotate();
  /// Bound in the scene: world rotation back to (0, 0, 0), then no turning.
  void StartActionStill();
  Action action() const { return _action; }

  void Update() override;

 private:
  Action _action = Action::None;
};

}  // namespace tv
