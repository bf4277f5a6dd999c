/*
 * Builds the battle's synthesised clips once during static initialisation and plays the scene's
 * sounds on request. A request ends either in a SoundsGroup, which is asked for a random sound, or
 * in a single AudioSource, which is simply played. Small helpers test the handle first, so an
 * unassigned sound stays silent instead of failing. Weapon and attack sounds first pass a range
 * check that picks their group. Other code can reach the component through Instance once Start has
 * run.
 */
#include "model/GameSounds.h"

#include <string>
#include <utility>

#include "model/SoundsGroup.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

// The strings are the names under which the fields are registered, apart from the C++ names. Data
// that refers to a field must use the exact spelling, including "_lazerRifleounds".
TV_COMPONENT(GameSounds, Component) {
  t.Field("_buttonSound", &GameSounds::_buttonSound);
  t.Field("_robotReadySound", &GameSounds::_robotReadySound);
  t.Field("_soldierReadySound", &GameSounds::_soldierReadySound);
  t.Field("_goblinReadySound", &GameSounds::_goblinReadySound);
  t.Field("_wizardReadySound", &GameSounds::_wizardReadySound);
  t.Field("_winSounds", &GameSounds::_winSounds);
  t.Field("_swordSounds", &GameSounds::_swordSounds);
  t.Field("_splatSounds", &GameSounds::_splatSounds);
  t.Field("_battleStartSound", &GameSounds::_battleStartSound);
  t.Field("_lazerRifleounds", &GameSounds::_lazerRifleounds);
  t.Field("_treeBreakSounds", &GameSounds::_treeBreakSounds);
  t.Field("_attackSounds", &GameSounds::_attackSounds);
  t.Field("_pistolASounds", &GameSounds::_pistolASounds);
  t.Field("_pistolBSounds", &GameSounds::_pistolBSounds);
  t.Field("_AK47Sounds", &GameSounds::_AK47Sounds);
  t.Field("_AKSUSounds", &GameSounds::_AKSUSounds);
  t.Field("_M249Sounds", &GameSounds::_M249Sounds);
  t.Field("_MAC10Sounds", &GameSounds::_MAC10Sounds);
  t.Field("_MP5KSounds", &GameSounds::_MP5KSounds);
  t.Field("_ShotgunASounds", &GameSounds::_ShotgunASounds);
  t.Field("_ShotgunBSounds", &GameSounds::_ShotgunBSounds);
  t.Field("_SVDSounds", &GameSounds::_SVDSounds);
  t.Field("_M4Sounds", &GameSounds::_M4Sounds);
  t.Field("_explosion", &GameSounds::_explosion);
  t.Field("_rocketLaunch", &GameSounds::_rocketLaunch);
  t.Field("_dryFire", &GameSounds::_dryFire);
  t.Field("_reload", &GameSounds::_reload);
  t.Field("_sniperRifle", &GameSounds::_sniperRifle);

  // The methods that take a position, a group index or a weapon type are not registered here, so
  // they cannot be reached by name through this list.
  t.Method("BattleStartSound", &GameSounds::BattleStartSound);
  t.Method("PlayVictorySound", &GameSounds::PlayVictorySound);
  t.Method("PlayButtonSound", &GameSounds::PlayButtonSound);
  t.Method("PlayDryFireSound", &GameSounds::PlayDryFireSound);
  t.Method("PlayExplosion", &GameSounds::PlayExplosion);
  t.Method("PlayTreeBreakSounds", &GameSounds::PlayTreeBreakSounds);
  t.Method("PlaySoldierReadySound", &GameSounds::PlaySoldierReadySound);
  t.Method("PlayRocketLaunch", &GameSounds::PlayRocketLaunch);
  t.Method("PlayLazerRifleSound", &GameSounds::PlayLazerRifleSound);
  t.Method("PlayWizardReadySound", &GameSounds::PlayWizardReadySound);
  t.Method("PlayReload", &GameSounds::PlayReload);
  t.Method("PlayRobotReadySound", &GameSounds::PlayRobotReadySound);
  t.Method("PlayGoblinReadySound", &GameSounds::PlayGoblinReadySound);
  t.Method("PlaySniperRifleSound", &GameSounds::PlaySniperRifleSound);
}

namespace {

using namespace synth;

// A gunshot: a noise crack over a short falling thump; `cutoff` sets how bright, `length` how long it rings.
AudioClipPtr Gunshot(std::string name, float cutoff, float length, float thumpHz, unsigned seed) {
  // Both layers last the full length, and their last envelope value scales with it, so a longer
  // shot also fades more slowly. For "gunAK47", 0.28 s gives 0.056 for the noise and 0.07 for the
  // thump, which falls an octave from 130 to 65.
  return Mix(std::move(name), {{Noise("", length, {0.9f, 0.001f, length / 5.0f}, cutoff, seed)},
                               {Sweep("", thumpHz, thumpHz * 0.5f, length, {0.6f, 0.002f, length / 4.0f}), 0.0f}});
}

// The battle's own sounds beside the library's built-in ones: a gunshot per weapon, the melee sets and second
// takes of the commonest events so that a random draw is heard to vary. Registered before any scene loads.
bool RegisterBattleClips() {
  // The table below has one row for each weapon that WeaponGroup handles. The name is what the
  // clip is registered under, so renaming a row breaks whatever looks the clip up.
  struct Gun {
    const char* name;
    float cutoff, length, thumpHz;
  };
  const Gun guns[] = {{"gunPistolA", 7000, 0.18f, 220}, {"gunPistolB", 7600, 0.16f, 250},
                      {"gunAK47", 5000, 0.28f, 130},     {"gunAKSU", 5600, 0.24f, 150},
                      {"gunM249", 4700, 0.2f, 120},      {"gunMAC10", 8200, 0.11f, 270},
                      {"gunMP5K", 7200, 0.13f, 235},     {"gunShotgunA", 2800, 0.5f, 90},
                      {"gunShotgunB", 3300, 0.44f, 110}, {"gunSVD", 4100, 0.55f, 95},
                      {"gunM4", 6100, 0.26f, 145}};
  // The eleven guns take seeds 101 to 111, and the noises further down use 121 to 126, so no two
  // share one. Up to twenty rows fit before the ranges meet.
  unsigned seed = 101;
  for (const Gun& g : guns) AudioClipLibrary::Register(Gunshot(g.name, g.cutoff, g.length, g.thumpHz, seed++));

  AudioClipLibrary::Register(Noise("swingB", 0.2f, {0.45f, 0.07f, 0.05f}, 2600, 121));
  AudioClipLibrary::Register(Sweep("grunt", 230, 140, 0.18f, {0.45f, 0.01f, 0.07f}, Wave::Saw));
  AudioClipLibrary::Register(Mix("roar", {{Sweep("", 150, 65, 0.55f, {0.55f, 0.04f, 0.25f}, Wave::Saw)},
                                          {Noise("", 0.5f, {0.35f, 0.04f, 0.2f}, 900, 122)}}));
  AudioClipLibrary::Register(Mix("clank", {{Tone("", 1400, 0.25f, {0.35f, 0.001f, 0.06f}, Wave::Triangle)},
                                           {Noise("", 0.08f, {0.5f, 0.001f, 0.02f}, 7000, 123)}}));
  AudioClipLibrary::Register(Mix("splatB", {{Noise("", 0.26f, {0.8f, 0.003f, 0.07f}, 550, 124)},
                                            {Sweep("", 150, 55, 0.22f, {0.5f, 0.003f, 0.07f})}}));
  AudioClipLibrary::Register(Mix("explosionB", {{Noise("", 1.6f, {1.0f, 0.004f, 0.45f}, 700, 125)},
                                                {Sweep("", 75, 30, 1.2f, {0.8f, 0.004f, 0.35f})}}));
  AudioClipLibrary::Register(Mix("swordB", {{Noise("", 0.16f, {0.5f, 0.05f, 0.05f}, 5500, 126)},
                                            {Tone("", 2600, 0.28f, {0.22f, 0.001f, 0.07f}, Wave::Triangle), 0.09f}}));
  // The value carries no result; it lets the call initialise a constant.
  return true;
}

// Initialising this constant is what runs the registration; nothing reads it afterwards, hence the
// attribute. The language sets no order against initialisers in other source files, so the
// registration must not depend on their global objects being ready.
[[maybe_unused]] const bool kBattleClipsRegistered = RegisterBattleClips();

void PlayPlain(const Handle<SoundsGroup>& group) {
  if (SoundsGroup* g = group.get()) g->PlayRandomSound();
}
// The argument's type selects the overload of PlayRandomSound: a float means pitch here, a vec3
// means position in PlayAt.
void PlayPitched(const Handle<SoundsGroup>& group, float pitch) {
  if (SoundsGroup* g = group.get()) g->PlayRandomSound(pitch);
}
void PlayAt(const Handle<SoundsGroup>& group, glm::vec3 position) {
  if (SoundsGroup* g = group.get()) g->PlayRandomSound(position);
}
// For sounds that have one source of their own rather than a group, so there is no random choice
// and no pitch argument.
void Restart(const Handle<AudioSource>& source) {
  if (AudioSource* s = source.get()) s->Play();
}

}  // namespace

// The most recent component to start is the one that Instance refers to.
void GameSounds::Start() { Instance = this; }

// Draws from 0 to 1 become pitches from 0.7 to 1.2; a draw of 0.5 gives 0.95. Repeated shots
// therefore do not all sound the same.
float GameSounds::RandomShotPitch() { return Random::value() * 0.5f + 0.7f; }

void GameSounds::BattleStartSound(float pitch) { PlayPitched(_battleStartSound, pitch); }
void GameSounds::PlayVictorySound() { PlayPlain(_winSounds); }
void GameSounds::PlayButtonSound() { Restart(_buttonSound); }
void GameSounds::PlayDryFireSound() { PlayPlain(_dryFire); }

void GameSounds::PlayAttackSound(int groupIndex, float pitch) {
  if (groupIndex == -1) return;  // the unit has no attack sound
  // With four groups, indices 0 to 3 play and 4 is ignored. Negative values are rejected before
  // the cast to size_t, which would turn them into huge indices.
  if (groupIndex < 0 || groupIndex >= static_cast<int>(_attackSounds.size())) return;  // index from a template
  PlayPitched(_attackSounds[static_cast<size_t>(groupIndex)], pitch);
}

void GameSounds::PlaySwordSounds(glm::vec3 position) { PlayAt(_swordSounds, position); }
void GameSounds::PlayExplosion() { PlayPlain(_explosion); }
void GameSounds::PlayTreeBreakSounds() { PlayPlain(_treeBreakSounds); }
void GameSounds::PlaySplatSounds(glm::vec3 position) { PlayAt(_splatSounds, position); }
void GameSounds::PlaySoldierReadySound(float pitch) { PlayPitched(_soldierReadySound, pitch); }

// Null means either that the weapon's group is not assigned or that the value matches no case.
// With no default branch, a compiler can warn when an enumerator is added without a case.
SoundsGroup* GameSounds::WeaponGroup(WeaponTypes weaponType) const {
  switch (weaponType) {
    case WeaponTypes::PistolA: return _pistolASounds.get();
    case WeaponTypes::PistolB: return _pistolBSounds.get();
    case WeaponTypes::AK47: return _AK47Sounds.get();
    // The enumerator is spelled ASKU and the field AKSU; they belong together.
    case WeaponTypes::ASKU: return _AKSUSounds.get();
    case WeaponTypes::M249: return _M249Sounds.get();
    case WeaponTypes::MAC10: return _MAC10Sounds.get();
    case WeaponTypes::MP5K: return _MP5KSounds.get();
    case WeaponTypes::ShotgunA: return _ShotgunASounds.get();
    case WeaponTypes::ShotgunB: return _ShotgunBSounds.get();
    case WeaponTypes::SVD: return _SVDSounds.get();
    case WeaponTypes::M4: return _M4Sounds.get();
  }
  return nullptr;
}

void GameSounds::PlayRifleSound(WeaponTypes weaponType) {
  const int value = static_cast<int>(weaponType);
  if (value < 0 || value >= WeaponTypesCount) return;  // no such weapon: no draw, no sound
  // Drawn before the group is looked up, so each valid weapon uses up one random number even if
  // its group is missing. Moving the draw inside the check would shift the later random sequence
  // in that case.
  const float pitch = RandomShotPitch();
  if (SoundsGroup* g = WeaponGroup(weaponType)) g->PlayRandomSound(pitch);
}

void GameSounds::PlayRocketLaunch() { PlayPlain(_rocketLaunch); }
// The pitch is an argument, so it is drawn before PlayPitched tests the handle; as with rifles, a
// missing group still costs one draw.
void GameSounds::PlayLazerRifleSound() { PlayPitched(_lazerRifleounds, RandomShotPitch()); }
void GameSounds::PlayWizardReadySound() { Restart(_wizardReadySound); }
void GameSounds::PlayReload() { PlayPlain(_reload); }
void GameSounds::PlayRobotReadySound() { Restart(_robotReadySound); }
void GameSounds::PlayGoblinReadySound() { Restart(_goblinReadySound); }
// Uses a group of its own, separate from the SVD group in WeaponGroup, and draws no pitch here.
void GameSounds::PlaySniperRifleSound() { PlayPlain(_sniperRifle); }

}  // namespace tv
