/*
 * Alternates between an idle and a spinning step, held in `_action` and chosen by the unit's
 * IsAttacking. The loop sound's volume doubles as state: while spinning, the splat timer advances
 * only in frames that find the volume already at its maximum. Splat then restarts the timer and
 * draws the next wait.
 */
#include "units/SpikesRotateOnAttack.h"

#include "model/GameSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "units/Character.h"

namespace tv {

TV_COMPONENT(SpikesRotateOnAttack, Component) {
  t.Field("_direction", &SpikesRotateOnAttack::_direction);
  t.Field("_character", &SpikesRotateOnAttack::_character);
  t.Field("_audioSource", &SpikesRotateOnAttack::_audioSource);
  t.Field("_maxVolme", &SpikesRotateOnAttack::_maxVolme);
  t.Field("_nextSplatSoundTime", &SpikesRotateOnAttack::_nextSplatSoundTime);
  t.Method("StartActionIdle", &SpikesRotateOnAttack::StartActionIdle);
  t.Method("StartActionRotate", &SpikesRotateOnAttack::StartActionRotate);
}

void SpikesRotateOnAttack::Update() { (this->*_action)(); }

void SpikesRotateOnAttack::StartActionIdle() { _action = &SpikesRotateOnAttack::ActionIdle; }
void SpikesRotateOnAttack::StartActionRotate() { _action = &SpikesRotateOnAttack::ActionRotate; }

void SpikesRotateOnAttack::ActionIdle() {
  const Character* unit = _character.get();
  // The new step first runs next frame; the fade-out below still applies in this one.
  if (unit && unit->IsAttacking) StartActionRotate();
  if (AudioSource* loop = _audioSource.get(); loop && loop->volume > 0.f)
    loop->volume = std::max(0.f, loop->volume - FadeRate * Time::deltaTime());
}

void SpikesRotateOnAttack::ActionRotate() {
  const float dt = Time::deltaTime();
  transform()->Rotate(_direction * dt);
  const Character* unit = _character.get();
  if (!unit || !unit->IsAttacking) StartActionIdle();  // the rest of this frame still runs
  if (AudioSource* loop = _audioSource.get()) {
    // With the defaults, fading in from silence takes 0.5 s, and the first splat follows after a
    // further second at full volume. Going idle does not clear `_splatTimer`, so time gathered in
    // one attack counts towards the next.
    if (loop->volume < _maxVolme)
      loop->volume = std::min(_maxVolme, loop->volume + FadeRate * dt);
    else
      _splatTimer += dt;
  }
  if (_nextSplatSoundTime < _splatTimer) Splat();
}

void SpikesRotateOnAttack::Splat() {
  _splatTimer = 0.f;
  // A draw of 0.5 gives 0.5 * 0.5 + 0.4 = 0.65 s.
  _nextSplatSoundTime = Random::Range(0.f, 1.f) * 0.5f + 0.4f;
  const glm::vec3 at = transform()->position();
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySplatSounds(at);
  const Character* unit = _character.get();
  // The unit, its target or the target's Character may each be absent; the sound has played by
  // then, and only the blood is left out.
  const Transform* target = unit ? unit->currentTarget.get() : nullptr;
  const Character* victim = target ? target->gameObject()->GetComponent<Character>() : nullptr;
  // The blood appears at the spikes, not at the target's position.
  if (victim && victim->_bloodPrefab) Instantiate(victim->_bloodPrefab, at, glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace tv
