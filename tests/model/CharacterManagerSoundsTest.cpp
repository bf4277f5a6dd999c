// The placement manager's sounds, heard through the battle scene's own sound bank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ModelTestSupport.h"
#include "model/CharacterManager.h"
#include "model/GameSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace tv {
namespace {

// Without the environment variable the path is relative, so the tests must then run from the
// folder that holds "assets".
std::filesystem::path GameAssets() {
  const char* root = std::getenv("TORVALINE_ASSETS");
  return root ? root : "assets";
}

// Runs the real battle scene rather than a built one, so the names checked here are those of the
// scene's own sound bank. A failed assertion in SetUp skips the test body, so the tests can use
// the manager without checking it.
class CharacterManagerSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetBattleModel();
    ASSERT_TRUE(engine_.LoadSceneNow("Game"));
    engine_.Step();
    manager_ = CharacterManager::Instance.get();
    ASSERT_NE(manager_, nullptr);
    // Far more than the placements here should need, so a missing sound is not caused by a refused
    // payment.
    GameModel::Gold = 100000;
  }
  void TearDown() override { test::ResetBattleModel(); }

  // The playing source of a bank entry: the entry's own source, or one of its pool's.
  static AudioSource* PlayingIn(const std::string& entry) {
    // Returns the first match that is playing at this moment, and null when the entry is silent. A
    // sound left playing would satisfy a later check, which is why the tests stop each one they
    // find.
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) {
      if (!s->isPlaying()) continue;
      const Transform* parent = s->transform()->parent();
      if (s->name() == entry || (parent && parent->name() == entry)) return s;
    }
    return nullptr;
  }
  Transform* Point() {
    Transform* p = GameObject::Create("Point")->transform();
    p->SetPosition({0.f, 0.f, -10.f});
    return p;
  }

  Engine engine_{{.assets = GameAssets()}};
  CharacterManager* manager_ = nullptr;
};

TEST_F(CharacterManagerSoundsTest, PlacementPlaysTheSoldierReadySoundAtAVariedPitchUnlessTheCastleBattleIsWon) {
  manager_->OnSelectUnit(0);
  manager_->SpawnCharacter(Point());
  AudioSource* ready = PlayingIn("SoldierReady");
  ASSERT_NE(ready, nullptr);
  EXPECT_GE(ready->pitch, 0.9f);
  EXPECT_LE(ready->pitch, 1.1f);
  ready->Stop();

  // The same placement is repeated after the win, so the flag is the only thing that can silence
  // it.
  Manager::victory = true;
  manager_->SpawnCharacter(Point());
  EXPECT_EQ(PlayingIn("SoldierReady"), nullptr);
}

TEST_F(CharacterManagerSoundsTest, ATrainedUnitComesOutWithTheReadySoundOfItsIndex) {
  struct Case {
    int index;
    const char* entry;
    float pitch;  // 0: the entry plays at whatever pitch it has
  } cases[] = {{0, "SoldierReady", 1.2f}, {4, "SoldierReady", 0.7f}, {2, "SoldierReady", 1.f},
               {6, "RobotReady", 0.f},    {7, "WizardReady", 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    manager_->OnSelectUnit(c.index);
    // The call without a point is the path of a trained unit. Its pitch is fixed by the index,
    // unlike the random 0.9 to 1.1 of a placement.
    manager_->SpawnCharacter();
    AudioSource* ready = PlayingIn(c.entry);
    ASSERT_NE(ready, nullptr);
    if (c.pitch > 0.f) EXPECT_FLOAT_EQ(ready->pitch, c.pitch);
    ready->Stop();
  }
}

TEST_F(CharacterManagerSoundsTest, AnOrderClicksEvenWhenItCannotBePaid) {
  GameModel::Gold = 0;
  // The click must come before or apart from the price test, since the empty queue shows that the
  // order itself was refused.
  manager_->selectUnit(0);
  EXPECT_NE(PlayingIn("Button"), nullptr);
  EXPECT_TRUE(manager_->buildQueue.empty());
}

}  // namespace
}  // namespace tv
