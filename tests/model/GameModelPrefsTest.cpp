/*
 * Checks how saved progress maps to preference keys: which stored values a flag takes as true,
 * what the properties return with nothing stored, and which key and integer the setters write.
 * Values set through StoredFlag or GameModel are read back with PlayerPrefs, and raw values put in
 * with PlayerPrefs are read through them, so a mistake shared by a getter and its setter still
 * shows. The fixture switches the preferences to memory around each test.
 */
#include <gtest/gtest.h>

#include "model/GameModel.h"
#include "model/StoredFlag.h"
#include "platform/core/Prefs.h"

namespace tv {
namespace {

class StoredProgress : public testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryOnly(); }
  void TearDown() override { PlayerPrefs::UseMemoryOnly(); }
};

// The default matters only while the key is absent. The rows that store 0, 2, -1, a float or a
// string pass true as the default and expect false, so falling back to the default, or testing for
// non-zero, would fail them.
TEST_F(StoredProgress, FlagReadsTrueOnlyForTheStoredIntegerOne) {
  struct Case {
    const char* what;
    void (*store)();
    bool defaultValue, reads;
  } cases[] = {
      {"absent, default false", [] {}, false, false},
      {"absent, default true", [] {}, true, true},
      {"1", [] { PlayerPrefs::SetInt("F", 1); }, false, true},
      {"0 beats a true default", [] { PlayerPrefs::SetInt("F", 0); }, true, false},
      {"2", [] { PlayerPrefs::SetInt("F", 2); }, true, false},
      {"-1", [] { PlayerPrefs::SetInt("F", -1); }, true, false},
      {"a float 1", [] { PlayerPrefs::SetFloat("F", 1.f); }, true, false},
      {"a string \"1\"", [] { PlayerPrefs::SetString("F", "1"); }, true, false},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    c.store();
    EXPECT_EQ(StoredFlag::Get("F", c.defaultValue), c.reads) << c.what;
  }
  StoredFlag::Set("F", true);
  // The fallback -5 is neither 0 nor 1, so a key that was not written cannot pass for a stored
  // flag.
  EXPECT_EQ(PlayerPrefs::GetInt("F", -5), 1);
  StoredFlag::Set("F", false);
  EXPECT_EQ(PlayerPrefs::GetInt("F", -5), 0);
}

TEST_F(StoredProgress, EmptyStoreGivesTheDefaults) {
  EXPECT_EQ(GameModel::Level(), 3);
  EXPECT_EQ(GameModel::PlayerColor(), 0);
  // The one flag here whose default is true; the others start false.
  EXPECT_TRUE(GameModel::FirstLaunch());
  EXPECT_FALSE(GameModel::PlayerColorSet());
  EXPECT_FALSE(GameModel::FirstMissionPressed());
  EXPECT_FALSE(GameModel::TutorialFinished());
  EXPECT_FALSE(GameModel::EasyModePrefs());
  EXPECT_FALSE(GameModel::EasyModeSet());
  EXPECT_FALSE(GameModel::AddedFeatures());
  EXPECT_FALSE(GameModel::IsTabSquareShown(3));
}

TEST_F(StoredProgress, PropertiesWriteTheirKeysAtOnce) {
  GameModel::SetLevel(14);
  GameModel::SetFirstLaunch(false);
  GameModel::SetPlayerColorSet(true);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 14);
  EXPECT_EQ(PlayerPrefs::GetInt("FIRST_LAUNCH", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_SET", -1), 1);
  PlayerPrefs::SetInt("TUTORIAL_FINISHED", 2);  // written by something else: not exactly 1
  EXPECT_FALSE(GameModel::TutorialFinished());
}

TEST_F(StoredProgress, TabMarkerKeyIsTheIndexInDecimal) {
  GameModel::SetTabSquareShown(10);
  EXPECT_EQ(PlayerPrefs::GetInt("TAB_SHOWN10", -1), 1);
  EXPECT_TRUE(GameModel::IsTabSquareShown(10));
  // 1 is a prefix of 10, and 10 is a prefix of 100, so a key cut short or matched in part would
  // show up here.
  EXPECT_FALSE(GameModel::IsTabSquareShown(1));
  EXPECT_FALSE(GameModel::IsTabSquareShown(100));
}

}  // namespace
}  // namespace tv
