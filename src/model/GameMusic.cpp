/*
 * Turns the win and start events into a new target volume, which Update then approaches a little
 * each frame.
 */
#include "model/GameMusic.h"

#include <algorithm>

#include "model/GameModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(GameMusic, Component) {
  t.Field("_audio", &GameMusic::_audio);
  t.Field("_targetVolume", &GameMusic::_targetVolume);
}

void GameMusic::OnEnable() {
  GameModel::OnPlayerWin.Add(this, [this] { OnWin(); });
  GameModel::OnStart.Add(this, [this] { OnStart(); });
}

void GameMusic::OnDisable() {
  // Removes by owner what OnEnable added; a subscription left behind would call into a disabled or
  // destroyed component.
  GameModel::OnPlayerWin.RemoveAll(this);
  GameModel::OnStart.RemoveAll(this);
}

void GameMusic::OnWin() { _targetVolume = WinVolume; }
void GameMusic::OnStart() { _targetVolume = 1.f; }

void GameMusic::Update() {
  AudioSource* audio = _audio.get();
  if (!audio) return;
  // Game time: the fade holds while the game is paused.
  const float step = FadeRate * Time::deltaTime();
  const float v = audio->volume;
  // From 1 towards 0.1, a 0.02 s frame gives 0.99. The clamps stop exactly on the target, without
  // overshoot.
  audio->volume = v < _targetVolume ? std::min(v + step, _targetVolume) : std::max(v - step, _targetVolume);
}

}  // namespace tv
