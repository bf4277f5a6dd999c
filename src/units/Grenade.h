#pragma once
// Grenade: the area blast of the battle. A thrown grenade blows up when its fuse runs out or when it falls low; the
// tanks' and turrets' shells are grenades made at their target and set off on the next frame with ExplodeL().
// Going off shows an effect, sounds, and hurts every opposing unit within BlastRadius through GrenadeDamage.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Grenade : public Component {
 public:
  /// Seconds since the grenade was made (game clock).
  float _timer = 0.f;
  /// Resource path of the explosion effect, and the one used above AirHeight.
  std::string explosionPath = "Game/Explosion2";
  std::string explosionPathAir = "Game/Explosion2Air";
  /// The grenade belongs to the enemy side; set by whoever makes it (a grenade made without a side is the player's).
  bool IsEnemy = false;
  /// Fuse length, s.
  float _timerMax = 1.3f;
  /// Scale of all damage; the catch-up factors multiply into it when it goes off.
  float damageMultiplier = 1.f;
  /// The explosion sound (true) or a gunshot (false).
  bool _playExplSound = true;

  /// Below this height a grenade goes off at once.
  static constexpr float FloorHeight = 2.7f;
  static constexpr float AirHeight = 4.5f;
  /// Units strictly closer than this are hurt.
  static constexpr float BlastRadius = 12.f;

  /// Goes off on the next frame with the large effect.
  void ExplodeL();
  /// Restarts the fuse.
  void Explode();
  /// The damage one victim takes before the multiplier.
  static float DamageFor(bool grenadeIsEnemy, bool targetIsTank);
  bool goneOff() const { return _goneOff; }

  void Update() override;

 private:
  void GoOff();
  bool _goneOff = false;
};

}  // namespace tv
