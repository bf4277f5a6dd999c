/*
 * Builds LocationInfo records by hand and checks them without the catalogue or an engine.
 * Constructor values are simply read back, while completion and the once-only log event live in
 * PlayerPrefs under keys made from the location's id. Because that state sits outside the object,
 * even a const record can be marked as completed.
 */
#include "campaign/LocationInfo.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace tv {
namespace {

class LocationInfoTest : public testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryOnly(); }
  void TearDown() override { PlayerPrefs::UseMemoryOnly(); }
};

TEST_F(LocationInfoTest, KeepsEveryValueAndGivesTheEnemyHundredGoldByDefault) {
  // Ten arguments set the enemy's gold explicitly, here 400; the nine-argument record below leaves
  // it out and gets 100.
  const LocationInfo full("3_4", 39, 0, 30, 3, "The Xeyeagary Kingdom must fall!", 9, 200, false, 400);
  EXPECT_EQ(full.BackgroundIndex(), 39);
  EXPECT_EQ(full.PlayerCastleIndex(), 0);
  EXPECT_EQ(full.OpponentCastleIndex(), 30);
  EXPECT_EQ(full.StarsToUnlock(), 3);
  EXPECT_EQ(full.MissionText(), "The Xeyeagary Kingdom must fall!");
  EXPECT_EQ(full.PlayerAvailableUnitTypes(), 9);
  EXPECT_EQ(full.PlayerStartGold(), 200);
  EXPECT_FALSE(full.ShowUnitActionsDarkBackground());
  EXPECT_EQ(full.OpponentStartGold(), 400);
  const LocationInfo nine("1_3", 15, 0, 15, 2, "Vanquish the Pheadora Dynasty", 6, 300, true);
  EXPECT_TRUE(nine.ShowUnitActionsDarkBackground());
  EXPECT_EQ(nine.OpponentStartGold(), 100);
}

TEST_F(LocationInfoTest, CompletionIsTheStoredFlagUnderTheIdThenComplete) {
  const LocationInfo location("3_6", 41, 0, 23, 4, "Vanquish the Okathen Kingdom", 9, 200, false);
  // Only a stored 1 reads as completed. The row with 2 rules out a plain nonzero test, and the 3_5
  // row shows that the id is part of the key.
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*store)();
    bool reads;
  } cases[] = {
      {"absent", [] {}, false},
      {"1", [] { PlayerPrefs::SetInt("3_6COMPLETE", 1); }, true},
      {"0", [] { PlayerPrefs::SetInt("3_6COMPLETE", 0); }, false},
      {"2", [] { PlayerPrefs::SetInt("3_6COMPLETE", 2); }, false},
      {"another location's key", [] { PlayerPrefs::SetInt("3_5COMPLETE", 1); }, false},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    c.store();
    EXPECT_EQ(location.IsCompleted(), c.reads) << c.what;
  }
  PlayerPrefs::DeleteAll();
  location.SetIsCompleted(true);
  EXPECT_EQ(PlayerPrefs::GetInt("3_6COMPLETE", -1), 1);
  EXPECT_TRUE(location.IsCompleted());
  location.SetIsCompleted(false);
  // The default of -1 tells a stored 0 from a missing key: clearing the flag writes 0 and does not
  // delete the entry.
  EXPECT_EQ(PlayerPrefs::GetInt("3_6COMPLETE", -1), 0);
}

TEST_F(LocationInfoTest, CompletionEventIsLoggedOncePerDevice) {
  const LocationInfo location("0_3", 3, 1, 3, 2, "Burn down the Oqaris Kingdom", 4, 200, false);
  LogCapture log;
  location.OnLogLevelComplete();
  // The first call stored 1 under LOG_COMPLETE0_3, which keeps this one silent.
  location.OnLogLevelComplete();
  EXPECT_EQ(log.Count("Completed 0_3"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LOG_COMPLETE0_3", -1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("0_3COMPLETE")) << "logging does not mark the location won";
}

}  // namespace
}  // namespace tv
