/*
 * Loads the real battle scene and checks the sound bank in it: that its sources and groups are
 * wired up, and that each play call starts the right one. A call on the bank reaches either a
 * single AudioSource or a SoundsGroup, which has its own clips and a pool of sources on child
 * objects. The tests therefore look for a playing source and use its parent's name to tell which
 * group it belongs to. Group names in the scene, such as "AK47" or "Attack2", are thus part of
 * what is tested.
 */
#include "model/GameSounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/SoundsGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tv {
namespace {

// The environment variable takes precedence; without it the path is relative to the working
// directory, so the tests must then be started where an assets folder exists.
std::filesystem::path GameAssets() {
  const char* root = std::getenv("TORVALINE_ASSETS");
  return root ? root : "assets";
}

// The battle scene's own bank, as the game loads it.
class GameSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the load, since the scene is built according to the static state: with
    // LocationInfo null it is the battle without a location.
    test::ResetBattleModel();
    ASSERT_TRUE(engine_.LoadSceneNow("Game"));
    engine_.Step();
    bank_ = GameSounds::Instance.get();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use bank_
    // without checking it.
    ASSERT_NE(bank_, nullptr);
  }
  // Gives one name per playing source, so a group with two sources playing appears twice. A source
  // without a parent is listed under its own name.
  static std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (AudioSource* s : FindObjectsOfType<AudioSource>())
      if (s->isPlaying()) names.push_back(s->transform()->parent() ? s->transform()->parent()->name() : s->name());
    return names;
  }
  // Returns the first match, or null when nothing in that group is playing. With several sources
  // playing in one group, it does not tell which one started last.
  static AudioSource* PlayingIn(const std::string& group) {
    for (AudioSource* s : FindObjectsOfType<AudioSource>())
      if (s->isPlaying() && s->transform()->parent() && s->transform()->parent()->name() == group) return s;
    return nullptr;
  }

  Engine engine_{{.assets = GameAssets()}};
  // Built with the fixture, before SetUp loads the scene, so errors logged during loading are
  // counted as well.
  LogCapture log_;
  // Not owned: it points at the component inside the loaded scene.
  GameSounds* bank_ = nullptr;
};

TEST_F(GameSoundsTest, SceneSetsEverySoundWithClipsAndAPoolOfItsOwnObjects) {
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
  for (const auto* source : {&bank_->_buttonSound, &bank_->_robotReadySound, &bank_->_goblinReadySound,
                             &bank_->_wizardReadySound}) {
    ASSERT_TRUE(*source);
    EXPECT_TRUE((*source)->clip);
    EXPECT_FALSE((*source)->isPlaying()) << "nothing plays before it is asked for";
  }
  // Holds pointers to the bank's own handles, so that the loop below can treat the named groups
  // and the attack list alike. A new group in the bank has to be added here to be checked.
  std::vector<const Handle<SoundsGroup>*> groups = {
      &bank_->_soldierReadySound, &bank_->_winSounds,     &bank_->_swordSounds,    &bank_->_splatSounds,
      &bank_->_battleStartSound,  &bank_->_lazerRifleounds, &bank_->_treeBreakSounds, &bank_->_pistolASounds,
      &bank_->_pistolBSounds,     &bank_->_AK47Sounds,    &bank_->_AKSUSounds,     &bank_->_M249Sounds,
      &bank_->_MAC10Sounds,       &bank_->_MP5KSounds,    &bank_->_ShotgunASounds, &bank_->_ShotgunBSounds,
      &bank_->_SVDSounds,         &bank_->_M4Sounds,      &bank_->_explosion,      &bank_->_rocketLaunch,
      &bank_->_dryFire,           &bank_->_reload,        &bank_->_sniperRifle};
  ASSERT_EQ(bank_->_attackSounds.size(), 4u);
  for (const auto& g : bank_->_attackSounds) groups.push_back(&g);
  std::set<const GameObject*> poolObjects;
  for (const auto* g : groups) {
    ASSERT_TRUE(*g);
    const SoundsGroup& group = **g;
    EXPECT_FALSE(group._soundClips.empty()) << group.name();
    for (const auto& clip : group._soundClips) EXPECT_TRUE(clip) << group.name();
    EXPECT_FALSE(group._audioSource.empty()) << group.name();
    for (const auto& s : group._audioSource) {
      ASSERT_TRUE(s) << group.name();
      // insert reports false in second when the object is already in the set. Objects are compared
      // and not sources, so two sources on one object fail as well, even within a single pool.
      EXPECT_TRUE(poolObjects.insert(s->gameObject()).second) << group.name() << ": a source serves one pool";
    }
  }
}

TEST_F(GameSoundsTest, RifleSoundPlaysItsWeaponsGroupAtAFreshPitchAndUnknownWeaponsNothing) {
  struct Case {
    int weapon;
    const char* group;  // null: nothing plays and nothing is drawn
  };
  const Case cases[] = {{0, "PistolA"},  {1, "PistolB"},  {2, "AK47"}, {3, "AKSU"}, {4, "M249"},
                        {5, "MAC10"},    {6, "MP5K"},     {7, "ShotgunA"}, {8, "ShotgunB"}, {9, "SVD"},
                        {10, "M4"},      {11, nullptr},   {-1, nullptr}};
  for (const Case& c : cases) {
    const std::vector<std::string> before = Playing();
    // One integer and one float are scripted per case. Even weapons get the float 0 and must play
    // at pitch 0.7, odd ones get 1 and must play at 1.2, which covers both ends of the pitch
    // range.
    ScriptedRandom draws({0}, {c.weapon % 2 == 0 ? 0.f : 1.f});
    bank_->PlayRifleSound(static_cast<WeaponTypes>(c.weapon));
    if (!c.group) {
      EXPECT_EQ(Playing(), before) << c.weapon;
      // Both scripted draws must be left over: a weapon without a sound may not use up random
      // numbers, which would shift the later draws.
      EXPECT_EQ(draws.floatsLeft() + draws.intsLeft(), 2) << c.weapon;
      continue;
    }
    AudioSource* s = PlayingIn(c.group);
    ASSERT_NE(s, nullptr) << c.group;
    EXPECT_FLOAT_EQ(s->pitch, c.weapon % 2 == 0 ? 0.7f : 1.2f) << c.group;
    // No frame runs inside the loop, so the earlier sounds are still playing and each known weapon
    // adds exactly one.
    EXPECT_EQ(Playing().size(), before.size() + 1) << c.group;
  }
}

TEST_F(GameSoundsTest, AttackSoundByGroupIndexWithMinusOneAndStrayIndicesSilent) {
  const size_t playing = Playing().size();
  bank_->PlayAttackSound(-1, 1.f);
  // The scene has four attack groups, so 4 is the first index past the end.
  bank_->PlayAttackSound(4, 1.f);
  bank_->PlayAttackSound(-2, 1.f);
  EXPECT_EQ(Playing().size(), playing);
  bank_->PlayAttackSound(2, 0.9f);
  AudioSource* s = PlayingIn("Attack2");
  ASSERT_NE(s, nullptr);
  // The pitch is the one passed in, unlike the rifle sounds, which draw theirs.
  EXPECT_FLOAT_EQ(s->pitch, 0.9f);

  bank_->_attackSounds.clear();
  bank_->PlayAttackSound(-1, 1.f);  // never looks at the list
}

TEST_F(GameSoundsTest, SingleSourceSoundsRestartTheClipTheyHold) {
  AudioSource* button = bank_->_buttonSound.get();
  bank_->PlayButtonSound();
  // The clip has to move on first; at position 0 a restart could not be told from a call that did
  // nothing.
  engine_.RunFrames(2);
  const float into = button->time();
  EXPECT_GT(into, 0.f);
  bank_->PlayButtonSound();
  EXPECT_TRUE(button->isPlaying());
  EXPECT_EQ(button->time(), 0.f);
}

TEST_F(GameSoundsTest, PlacedSoundsPlayWhereTheEventHappened) {
  // The two points differ, so a position given to the wrong group, or a source left where the
  // scene put it, is noticed.
  bank_->PlaySplatSounds({10, 0, 5});
  bank_->PlaySwordSounds({-3, 0, 2});
  ASSERT_NE(PlayingIn("Splat"), nullptr);
  ASSERT_NE(PlayingIn("Sword"), nullptr);
  EXPECT_EQ(PlayingIn("Splat")->transform()->position(), glm::vec3(10, 0, 5));
  EXPECT_EQ(PlayingIn("Sword")->transform()->position(), glm::vec3(-3, 0, 2));
}

}  // namespace
}  // namespace tv
