#pragma once
// ShootEnergyBall: fires a homing ball ("Game/" + `_name`) every 2 s from its first frame on, fighting or not; the
// ball takes the side of the unit that carries the shooter.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Character;

class ShootEnergyBall : public Component {
 public:
  /// Seconds since the last shot.
  float _timer = 0.f;
  /// The unit that carries it (its side is the ball's).
  Handle<Character> _character;
  /// The ball's template under "Game/".
  std::string _name = "EnergyBall";

  /// Seconds between shots (strictly more than this).
  static constexpr float Interval = 2.f;

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Bad template data (no unit, no ball template): logged once at start, and the shooter never fires.
  bool _idle = false;
};

}  // namespace tv
