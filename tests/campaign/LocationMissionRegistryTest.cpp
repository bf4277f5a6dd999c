/*
 * Checks the static catalogue in two parts: the fixed data it holds and the answers it derives
 * from PlayerPrefs. Completion flags are the shared state: star counts come from them, and locks
 * come from the star counts, so the tests store wins first and query afterwards. A lookup builds
 * the catalogue on demand, so Init is called only where a test reads the lists directly or checks
 * a repeated Init.
 */
#include "campaign/LocationMissionRegistry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace tv {
namespace {

class LocationMissionRegistryTest : public testing::Test {
 protected:
  // Writes the completion flag straight into prefs instead of going through SetIsCompleted, so the
  // lock and star tests depend on the key's format and not on the setter.
  static void Win(const std::string& id) { PlayerPrefs::SetInt(id + "COMPLETE", 1); }
  Engine engine_;  // fresh in-memory prefs
};

TEST_F(LocationMissionRegistryTest, HoldsTheTwentySevenLocationsOfTheFourZones) {
  LocationMissionRegistry::Init();
  // An assertion rather than an expectation, because the loop below indexes four zones and must
  // not run on a shorter list.
  ASSERT_EQ(LocationMissionRegistry::LocationInfoList.size(), 4u);
  // 7 + 7 + 6 + 7 makes the twenty-seven; zone 2 is the short one, so its last location is 2_5.
  const int sizes[] = {7, 7, 6, 7};
  for (int z = 0; z < 4; ++z) {
    EXPECT_EQ(LocationMissionRegistry::GetStarsMax(z), sizes[z]) << "zone " << z;
    EXPECT_EQ(LocationMissionRegistry::LocationInfoList[z].size(), static_cast<size_t>(sizes[z]));
  }
  EXPECT_EQ(LocationMissionRegistry::ZoneNames[0], "Northumbria");
  EXPECT_EQ(LocationMissionRegistry::ZoneNames[3], "Hell");
  // The columns do not follow the LocationInfo constructor: both gold values stand side by side,
  // and the dark flag and text come last.
  struct Row {
    int zone, location, background, player, enemy, stars, units, playerGold, enemyGold;
    bool dark;
    const char* text;
  };
  // A sample from all four zones, including the first and last locations. 1_3 covers the dark
  // background and 3_4 an enemy purse other than 100.
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 2, 500, 100, false, "Destroy the Obrisal Dynasty"},
      {1, 3, 15, 0, 15, 2, 6, 300, 100, true, "Vanquish the Pheadora Dynasty"},
      {2, 5, 33, 0, 29, 4, 10, 100, 100, false, "Obliterate the Aslopotish Empire"},
      {3, 4, 39, 0, 30, 3, 9, 200, 400, false, "The Xeyeagary Kingdom must fall!"},
      {3, 6, 41, 0, 23, 4, 9, 200, 100, false, "Vanquish the Okathen Kingdom"},
  };
  for (const Row& r : rows) {
    const auto info = LocationMissionRegistry::GetLocationInfo(r.zone, r.location);
    ASSERT_NE(info, nullptr) << r.zone << "_" << r.location;
    EXPECT_EQ(info->BackgroundIndex(), r.background) << r.text;
    EXPECT_EQ(info->PlayerCastleIndex(), r.player) << r.text;
    EXPECT_EQ(info->OpponentCastleIndex(), r.enemy) << r.text;
    EXPECT_EQ(info->StarsToUnlock(), r.stars) << r.text;
    EXPECT_EQ(info->PlayerAvailableUnitTypes(), r.units) << r.text;
    EXPECT_EQ(info->PlayerStartGold(), r.playerGold) << r.text;
    EXPECT_EQ(info->OpponentStartGold(), r.enemyGold) << r.text;
    EXPECT_EQ(info->ShowUnitActionsDarkBackground(), r.dark) << r.text;
    EXPECT_EQ(info->MissionText(), r.text);
  }
}

TEST_F(LocationMissionRegistryTest, InitAgainKeepsTheSameRecordsAndLookupsOutsideTheCatalogueFindNone) {
  const auto first = LocationMissionRegistry::GetLocationInfo(1, 2);  // a lookup builds the catalogue
  ASSERT_NE(first, nullptr);
  LocationMissionRegistry::Init();
  // Equal pointers prove that a second Init does not rebuild the records, so a record handed out
  // earlier is still the one in the catalogue.
  EXPECT_EQ(LocationMissionRegistry::GetLocationInfo(1, 2).get(), first.get());
  // The pairs step just outside each bound: zones -1 and 4, location 6 in the zone that ends at 5,
  // location 7 in a zone that ends at 6, and location -1.
  for (auto [zone, location] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {2, 6}, {0, 7}, {0, -1}}) {
    EXPECT_EQ(LocationMissionRegistry::GetLocationInfo(zone, location), nullptr) << zone << "_" << location;
    EXPECT_EQ(LocationMissionRegistry::GetStarsCount(zone), 0);
  }
}

TEST_F(LocationMissionRegistryTest, LocksAndStarsFollowTheStoredProgress) {
  struct Case {
    const char* name;
    std::vector<std::string> won;
    std::vector<int> stars;                       // per zone
    std::vector<bool> zoneLocked;                 // zones 0..3
    std::vector<std::pair<std::string, bool>> locations;  // "z_l" -> locked
  };
  // A location is locked if its zone is locked or the zone has too few stars of its own. With five
  // wins in zone 0, zone 1 opens and 1_0 and 1_2 with it, but 1_3 needs two stars of zone 1 and
  // stays locked. In the same way 0_3 stays locked after a single win in zone 0.
  const Case cases[] = {
      {"nothing stored", {}, {0, 0, 0, 0}, {false, true, true, true},
       {{"0_0", false}, {"0_1", true}, {"0_2", true}, {"1_0", true}, {"3_0", true}}},
      {"0_0 won", {"0_0"}, {1, 0, 0, 0}, {false, true, true, true},
       {{"0_1", false}, {"0_2", false}, {"0_3", true}}},
      {"five in zone 0", {"0_0", "0_1", "0_2", "0_3", "0_4"}, {5, 0, 0, 0}, {false, false, true, true},
       {{"0_5", false}, {"0_6", false}, {"1_0", false}, {"1_2", false}, {"1_3", true}, {"1_4", true}}},
      // Zone 3 opens on zone 2 alone; zone 2 itself stays locked while zone 1 is bare, won locations and all.
      {"zone 2 of six, zone 1 bare", {"2_0", "2_1", "2_2", "2_3", "2_4", "2_5"}, {0, 0, 6, 0},
       {false, true, true, false}, {{"2_0", true}, {"3_0", false}, {"3_1", false}, {"3_2", true}, {"3_4", true}}},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    for (const std::string& id : c.won) Win(id);
    Win(c.won.empty() ? "" : c.won.front());  // winning one again changes no count
    for (int z = 0; z < 4; ++z) {
      EXPECT_EQ(LocationMissionRegistry::GetStarsCount(z), c.stars[z]) << c.name << ", zone " << z;
      EXPECT_EQ(LocationMissionRegistry::IsZoneLocked(z), c.zoneLocked[z]) << c.name << ", zone " << z;
    }
    // The ids are read as single digits around the underscore, so "3_4" gives zone 3 and location
    // 4.
    for (const auto& [id, locked] : c.locations)
      EXPECT_EQ(LocationMissionRegistry::GetIsLocationLocked(id[0] - '0', id[2] - '0'), locked) << c.name << ", " << id;
  }
}

TEST_F(LocationMissionRegistryTest, LocationLockLogsItsZonesState) {
  LogCapture log;
  // The returned lock is ignored, since only the logged line matters. With nothing won zone 1
  // reports True, while zone 0 reports False even then.
  LocationMissionRegistry::GetIsLocationLocked(1, 0);
  LocationMissionRegistry::GetIsLocationLocked(0, 0);
  EXPECT_TRUE(log.Contains("IsZoneLocked 1 = True"));
  EXPECT_TRUE(log.Contains("IsZoneLocked 0 = False"));
}

TEST_F(LocationMissionRegistryTest, StoredKeysJoinTheIdAndTheirFixedParts) {
  const auto last = LocationMissionRegistry::GetLocationInfo(3, 6);
  last->SetIsCompleted(true);
  EXPECT_EQ(PlayerPrefs::GetInt("3_6COMPLETE", -1), 1);
  EXPECT_TRUE(last->IsCompleted());
  // The two keys join their parts in opposite order: the completion flag starts with the id, the
  // log flag ends with it.
  last->OnLogLevelComplete();
  EXPECT_EQ(PlayerPrefs::GetInt("LOG_COMPLETE3_6", -1), 1);
  LocationMissionRegistry::SetZoneUnlockedNotificationShowed(2);
  EXPECT_EQ(PlayerPrefs::GetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED2", -1), 1);
  EXPECT_TRUE(LocationMissionRegistry::IsZoneUnlockedNotificationShowed(2));
  // Zone 1 was never marked, which shows that the notice flag is kept per zone.
  EXPECT_FALSE(LocationMissionRegistry::IsZoneUnlockedNotificationShowed(1));
  PlayerPrefs::SetInt("2_4COMPLETE", 2);  // only 1 reads as won
  EXPECT_FALSE(LocationMissionRegistry::GetLocationInfo(2, 4)->IsCompleted());
}

TEST_F(LocationMissionRegistryTest, ACompletionIsLoggedOncePerDevice) {
  const auto location = LocationMissionRegistry::GetLocationInfo(0, 3);
  PlayerPrefs::SetInt("LOG_COMPLETE0_3", 2);  // not the stored true
  LogCapture log;
  // The stored 2 does not count as logged, so this call logs and overwrites it with 1; the second
  // call then finds 1 and adds nothing.
  location->OnLogLevelComplete();
  location->OnLogLevelComplete();
  EXPECT_EQ(log.Count("LOG EVENT: Completed 0_3"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LOG_COMPLETE0_3"), 1);
}

TEST_F(LocationMissionRegistryTest, TheShorterConstructorGivesTheEnemyAHundredGold) {
  const LocationInfo fallback("0_1", 0, 0, 0, 0, "Default", 6, 600, false);
  EXPECT_EQ(fallback.OpponentStartGold(), 100);
  EXPECT_EQ(fallback.PlayerStartGold(), 600);
  // The record is built outside the catalogue, yet the catalogue's 0_1 reads as won afterwards,
  // because both go to the key 0_1COMPLETE and neither keeps the state itself.
  fallback.SetIsCompleted(true);
  EXPECT_TRUE(LocationMissionRegistry::GetLocationInfo(0, 1)->IsCompleted()) << "the same id shares the flag";
}

}  // namespace
}  // namespace tv
