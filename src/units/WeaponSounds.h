#pragma once
// The weapon sounds of muzzle flashes: each plays once when its object is enabled, at most once per gap (scene
// time), so a flash switched on for every shot sounds every shot. Nothing plays in a scene's first gap.
#include "model/WeaponTypes.h"
#include "platform/core/Component.h"

namespace tv {

/// A laser shot, more than 0.3 s after the last.
class PlayLazerRifleSound : public Component {
 public:
  float lastTime = 0.f;
  void OnEnable() override;
};

/// An attack sound group at a pitch of `_pitchMin` + u × `_pitchAddRandomMultiplier`, more than 0.2 s after the last.
class PlayPlayAttackSoundGroup : public Component {
 public:
  float lastTime = 0.f;
  int _soundsGroup = 0;
  float _pitchMin = 0.8f;
  float _pitchAddRandomMultiplier = 0.4f;
  void OnEnable() override;
};

/// The gunshot of `_weaponType`, more than 0.3 s after the last.
class PlayRifleSound : public Component {
 public:
  float lastTime = 0.f;
  WeaponTypes _weaponType = WeaponTypes::PistolA;
  void OnEnable() override;
};

}  // namespace tv
