/*
 * Follows the music volume from the battle events through the fade to the AudioSource. A win
 * lowers the target volume and a start raises it again, and the volume moves towards the target by
 * 0.5 per second of game time. The component hears the events only while it is enabled.
 */
#include "model/GameMusic.h"

#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/GameModel.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace tv {
namespace {

class GameMusicTest : public testing::Test {
 protected:
  GameMusicTest() {
    // Has to come before GameMusic is added, because the reset clears all subscribers and would
    // drop the ones the component makes when it is enabled.
    test::ResetBattleModel();
    GameObject* go = GameObject::Create("Music");
    audio_ = go->AddComponent<AudioSource>();
    audio_->clip = AudioClipLibrary::Get("music");
    audio_->loop = true;
    music_ = go->AddComponent<GameMusic>();
    music_->_audio = audio_;
  }

  // Frames of 0.1 s keep the fade's steps exact.
  Engine engine_{{.frameDelta = 0.1, .maxFrameDelta = 0.1}};
  AudioSource* audio_ = nullptr;
  GameMusic* music_ = nullptr;
};

TEST_F(GameMusicTest, WinFadesToATenthInOnePointEightSecondsAndTheNextStartBringsItBack) {
  struct Step {
    double seconds;
    float volume;
  };
  GameModel::OnPlayerWinInvoke();
  EXPECT_FLOAT_EQ(music_->_targetVolume, GameMusic::WinVolume);
  // From 1, the volume is 0.75 after 0.5 s, 0.35 after 1.3 s and 0.1 after 1.8 s; the last second
  // shows that it stops there.
  for (const Step s : {Step{0.5, 0.75f}, Step{0.8, 0.35f}, Step{0.5, 0.1f}, Step{1.0, 0.1f}}) {
    engine_.RunSeconds(s.seconds);
    EXPECT_NEAR(audio_->volume, s.volume, 1e-4f);
  }
  GameModel::OnStartInvoke();
  // One second up from 0.1 gives 0.6; the next would give 1.1 and stops at 1.
  engine_.RunSeconds(1.0);
  EXPECT_NEAR(audio_->volume, 0.6f, 1e-4f);
  engine_.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(audio_->volume, 1.f);
}

TEST_F(GameMusicTest, PausedGameHoldsTheFade) {
  GameModel::OnPlayerWinInvoke();
  engine_.RunSeconds(0.4);
  const float held = audio_->volume;
  Time::SetTimeScale(0.f);
  engine_.RunSeconds(2.0);
  EXPECT_FLOAT_EQ(audio_->volume, held);
  // The time scale is static, so it is put back for the tests that follow.
  Time::SetTimeScale(1.f);
}

TEST_F(GameMusicTest, ListensOnlyWhileEnabled) {
  music_->SetEnabled(false);
  GameModel::OnPlayerWinInvoke();
  EXPECT_FLOAT_EQ(music_->_targetVolume, 1.f);
  // The reset left no other subscribers, so an empty event proves that disabling removed this one.
  EXPECT_TRUE(GameModel::OnPlayerWin.empty());
  music_->SetEnabled(true);
  GameModel::OnPlayerWinInvoke();
  EXPECT_FLOAT_EQ(music_->_targetVolume, GameMusic::WinVolume);
}

}  // namespace
}  // namespace tv
