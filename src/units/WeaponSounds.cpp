/*
 * Plays a weapon sound when a component is enabled, provided its own gap has passed. The time of
 * the last sound is kept per component, so two weapons do not silence each other.
 */
#include "units/WeaponSounds.h"

#include "model/GameSounds.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(PlayLazerRifleSound, Component) {}
TV_COMPONENT(PlayPlayAttackSoundGroup, Component) {
  t.Field("_soundsGroup", &PlayPlayAttackSoundGroup::_soundsGroup);
  t.Field("_pitchMin", &PlayPlayAttackSoundGroup::_pitchMin);
  t.Field("_pitchAddRandomMultiplier", &PlayPlayAttackSoundGroup::_pitchAddRandomMultiplier);
}
TV_COMPONENT(PlayRifleSound, Component) { t.Field("_weaponType", &PlayRifleSound::_weaponType); }

namespace {
/// True, and `lastTime` moved to now, when more than `gap` seconds have passed since it.
bool GapPassed(float& lastTime, float gap) {
  const float now = Time::timeSinceLevelLoad();
  if (!(now - lastTime > gap)) return false;
  // Refused calls leave the time alone. With a gap of 0.3 s and an enable every 0.2 s, every
  // second one sounds; moving the time on each call would silence them all.
  lastTime = now;
  return true;
}
}  // namespace

void PlayLazerRifleSound::OnEnable() {
  // The gap is used up even when there is no GameSounds to play the sound.
  if (!GapPassed(lastTime, 0.3f)) return;
  if (GameSounds* s = GameSounds::Instance.get()) s->PlayLazerRifleSound();
}

void PlayPlayAttackSoundGroup::OnEnable() {
  if (!GapPassed(lastTime, 0.2f)) return;
  // The default fields give a pitch between 0.8 and 1.2.
  if (GameSounds* s = GameSounds::Instance.get())
    s->PlayAttackSound(_soundsGroup, _pitchMin + Random::value() * _pitchAddRandomMultiplier);
}

void PlayRifleSound::OnEnable() {
  if (!GapPassed(lastTime, 0.3f)) return;
  if (GameSounds* s = GameSounds::Instance.get()) s->PlayRifleSound(_weaponType);
}

}  // namespace tv
