#pragma once
// GameSounds: the battle scene's sound bank, one per battle scene, reached through GameSounds::Instance. Every kind
// of sound event has its own operation; most hand the event to a SoundsGroup (random clip, first idle source, dropped
// when the pool is busy), a few restart a single audio source with the clip it holds.
#include <vector>

#include <glm/vec3.hpp>

#include "model/WeaponTypes.h"
#include "platform/core/Component.h"

namespace tv {

class AudioSource;
class SoundsGroup;

class GameSounds : public Component {
 public:
  /// The sound bank of the current battle scene (set when it starts), or null.
  static inline Handle<GameSounds> Instance;

  // Scene data, in this order. Unset entries make their operation silent.
  Handle<AudioSource> _buttonSound;
  Handle<AudioSource> _robotReadySound;
  Handle<SoundsGroup> _soldierReadySound;
  Handle<AudioSource> _goblinReadySound;
  Handle<AudioSource> _wizardReadySound;
  Handle<SoundsGroup> _winSounds;
  Handle<SoundsGroup> _swordSounds;
  Handle<SoundsGroup> _splatSounds;
  Handle<SoundsGroup> _battleStartSound;
  Handle<SoundsGroup> _lazerRifleounds;
  Handle<SoundsGroup> _treeBreakSounds;
  /// Melee attack sounds, one group per sound set of the unit kinds (a unit's attack sound group index).
  std::vector<Handle<SoundsGroup>> _attackSounds;
  // Gunshots, one group per WeaponTypes value.
  Handle<SoundsGroup> _pistolASounds;
  Handle<SoundsGroup> _pistolBSounds;
  Handle<SoundsGroup> _AK47Sounds;
  Handle<SoundsGroup> _AKSUSounds;
  Handle<SoundsGroup> _M249Sounds;
  Handle<SoundsGroup> _MAC10Sounds;
  Handle<SoundsGroup> _MP5KSounds;
  Handle<SoundsGroup> _ShotgunASounds;
  Handle<SoundsGroup> _ShotgunBSounds;
  Handle<SoundsGroup> _SVDSounds;
  Handle<SoundsGroup> _M4Sounds;
  Handle<SoundsGroup> _explosion;
  Handle<SoundsGroup> _rocketLaunch;
  Handle<SoundsGroup> _dryFire;
  Handle<SoundsGroup> _reload;
  Handle<SoundsGroup> _sniperRifle;

  /// Bound in the scene: the battle-start fanfare at `pitch`.
  void BattleStartSound(float pitch);
  void PlayVictorySound();
  /// Restarts the click source, playing or not.
  void PlayButtonSound();
  void PlayDryFireSound();
  /// The attack group at `groupIndex` at `pitch`; -1 (no attack sound) and indices outside the list play nothing.
  void PlayAttackSound(int groupIndex, float pitch);
  /// A sword strike at the world `position`.
  void PlaySwordSounds(glm::vec3 position);
  void PlayExplosion();
  void PlayTreeBreakSounds();
  /// A unit's death at the world `position`.
  void PlaySplatSounds(glm::vec3 position);
  void PlaySoldierReadySound(float pitch);
  /// The weapon's gunshot at a fresh random pitch in [0.7, 1.2]; values outside WeaponTypes play nothing.
  void PlayRifleSound(WeaponTypes weaponType);
  void PlayRocketLaunch();
  /// A laser shot at a fresh random pitch in [0.7, 1.2].
  void PlayLazerRifleSound();
  void PlayWizardReadySound();
  void PlayReload();
  void PlayRobotReadySound();
  /// Bound in the scene.
  void PlayGoblinReadySound();
  void PlaySniperRifleSound();

  /// The shot pitch: a uniform draw in [0, 1] × 0.5 + 0.7.
  static float RandomShotPitch();

 protected:
  void Start() override;

 private:
  /// The gunshot group of `weaponType`, or null for a value outside the table.
  SoundsGroup* WeaponGroup(WeaponTypes weaponType) const;
};

}  // namespace tv
