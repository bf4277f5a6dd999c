/*
 * Turns four constant tables into shared location records and works out from them which zones and
 * locations are open. Init runs the tables through Build once; code that indexes LocationInfoList
 * calls Init first, directly or by way of HasLocation. Lock checks compare star counts with
 * thresholds: a zone is measured against the stars of the zone before it, a location against those
 * of its own zone. The only stored state written here is the per-zone notice flag.
 */
#include "campaign/LocationMissionRegistry.h"

#include "model/StoredFlag.h"
#include "platform/core/Log.h"

namespace tv {

namespace {

// Rows are filled by position and seven ints stand side by side, so two swapped columns would
// still compile. Row 0_3 reads: background 3, player castle 1, enemy castle 3, 2 stars to unlock,
// 4 unit types, 200 and 100 gold.
struct Row {
  const char* id;
  int background, playerCastle, enemyCastle, starsToUnlock, unitTypes, playerGold, enemyGold;
  bool darkBackdrop;
  const char* missionText;
};

// The template numbers must match the battle templates under resources/.
constexpr Row kZone0[] = {
    {"0_0", 0, 0, 0, 0, 2, 500, 100, false, "Destroy the Obrisal Dynasty"},
    {"0_1", 1, 0, 1, 1, 3, 200, 100, false, "The Ukhousian Dynasty must fall"},
    {"0_2", 2, 1, 2, 1, 3, 200, 100, false, "Obliterate the Hosha Kingdom"},
    {"0_3", 3, 1, 3, 2, 4, 200, 100, false, "Burn down the Oqaris Kingdom"},
    {"0_4", 4, 2, 4, 3, 4, 200, 100, false, "Vanquish the Midour Dynasty"},
    {"0_5", 5, 2, 5, 4, 5, 200, 100, false, "Destroy the Yiddearian Kingdom"},
    {"0_6", 6, 1, 6, 4, 5, 200, 100, false, "Capture the Chaiyurus Dynasty"},
};
// Template numbers do not follow from the position: 1_3 uses background 15 and 1_4 uses 18. In all
// four tables a row asks for no more stars than there are rows before it, so a zone can be won in
// order.
constexpr Row kZone1[] = {
    {"1_0", 20, 3, 9, 0, 6, 300, 100, false, "Defeat the Gaiyura Kingdom"},
    {"1_1", 21, 4, 10, 0, 6, 300, 100, false, "Obliterate the Daequca Dynasty"},
    {"1_2", 22, 4, 11, 0, 6, 300, 100, false, "The Elakrumor Kingdom must fall"},
    {"1_3", 15, 0, 15, 2, 6, 300, 100, true, "Vanquish the Pheadora Dynasty"},
    {"1_4", 18, 0, 13, 2, 7, 300, 100, true, "Defeat the Godel Kingdom"},
    {"1_5", 29, 0, 12, 3, 7, 300, 100, true, "The Situs Kingdom must be destroyed"},
    {"1_6", 28, 0, 14, 4, 7, 300, 100, true, "Destroy the Chaeris Empire"},
};
// Six rows here, seven in the other zones. Zone 3 needs 5 stars from this zone, which leaves one
// location to spare.
constexpr Row kZone2[] = {
    {"2_0", 24, 0, 24, 0, 10, 100, 100, false, "Destroy the Ledel Dynasty"},
    {"2_1", 25, 0, 25, 1, 10, 100, 100, false, "Invade the Naemore Kingdom"},
    {"2_2", 30, 0, 26, 2, 10, 100, 100, false, "Capture the Auprodour Empire"},
    {"2_3", 31, 0, 27, 3, 10, 100, 100, false, "Destroy the Phira Empire"},
    {"2_4", 32, 0, 28, 3, 10, 100, 100, false, "The Crousinao Empire must fall"},
    {"2_5", 33, 0, 29, 4, 10, 100, 100, false, "Obliterate the Aslopotish Empire"},
};
constexpr Row kZone3[] = {
    {"3_0", 35, 0, 17, 0, 8, 200, 100, false, "Destroy the Ivagary Kingdom"},
    {"3_1", 36, 0, 18, 0, 8, 200, 100, false, "The Doubbicuria Kingdom must fall"},
    {"3_2", 37, 0, 19, 1, 8, 200, 100, false, "The Qaesrisal Dynasty must end"},
    {"3_3", 38, 0, 20, 2, 8, 200, 100, false, "Destroy the Uvrusidel Kingdom"},
    {"3_4", 39, 0, 30, 3, 9, 200, 400, false, "The Xeyeagary Kingdom must fall!"},
    {"3_5", 40, 0, 22, 4, 9, 200, 100, false, "Obliterate the Ekraiccoburg Empire"},
    {"3_6", 41, 0, 23, 4, 9, 200, 100, false, "Vanquish the Okathen Kingdom"},
};

// N comes from the table itself, so adding a row needs no count changed. The arguments follow the
// LocationInfo constructor, not the order of Row: text before unit types, backdrop before enemy
// gold.
template <size_t N>
std::vector<LocationMissionRegistry::Location> Build(const Row (&rows)[N]) {
  std::vector<LocationMissionRegistry::Location> zone;
  zone.reserve(N);
  for (const Row& r : rows)
    zone.push_back(std::make_shared<LocationInfo>(r.id, r.background, r.playerCastle, r.enemyCastle, r.starsToUnlock,
                                                  r.missionText, r.unitTypes, r.playerGold, r.darkBackdrop,
                                                  r.enemyGold));
  return zone;
}

bool ValidZone(int zone) { return zone >= 0 && zone < LocationMissionRegistry::ZoneCount; }

}  // namespace

void LocationMissionRegistry::Init() {
  // Rebuilding would replace records that callers still hold, such as the map's selected location.
  if (_inited) return;
  ZoneNames = {"Northumbria", "The Levant", "Alpha Centauri", "Hell"};
  LocationInfoList.clear();
  auto zone0 = Build(kZone0);
  auto zone1 = Build(kZone1);
  auto zone2 = Build(kZone2);
  auto zone3 = Build(kZone3);
  // The order of these four calls sets the zone numbers, since a zone is its index in the list.
  LocationInfoList.push_back(std::move(zone0));
  LocationInfoList.push_back(std::move(zone1));
  LocationInfoList.push_back(std::move(zone2));
  LocationInfoList.push_back(std::move(zone3));
  // Set last, so a build cut short by an exception starts again from an empty list.
  _inited = true;
}

// The zone is tested before it is used as an index. (0, 6) is true, while (2, 6) is false because
// zone 2 ends at 5.
bool LocationMissionRegistry::HasLocation(int zone, int location) {
  Init();
  return ValidZone(zone) && location >= 0 && location < static_cast<int>(LocationInfoList[zone].size());
}

// Hides nothing itself: the caller has to act on the false result.
bool LocationMissionRegistry::RequireLocation(std::string_view who, int zone, int location) {
  if (HasLocation(zone, location)) return true;
  Debug::LogError(std::string(who) + ": no location " + std::to_string(zone) + "_" + std::to_string(location) +
                  " in the catalogue; it stays hidden");
  return false;
}

LocationMissionRegistry::Location LocationMissionRegistry::GetLocationInfo(int zone, int location) {
  return HasLocation(zone, location) ? LocationInfoList[zone][location] : nullptr;
}

int LocationMissionRegistry::GetStarsCount(int zone) {
  Init();
  if (!ValidZone(zone)) return 0;
  int stars = 0;
  for (const Location& l : LocationInfoList[zone])
    if (l->IsCompleted()) ++stars;
  return stars;
}

int LocationMissionRegistry::GetStarsMax(int zone) {
  Init();
  return ValidZone(zone) ? static_cast<int>(LocationInfoList[zone].size()) : 0;
}

// Reads the stored flag of all 27 locations on each call.
int LocationMissionRegistry::GetTotalStars() {
  int stars = 0;
  for (int z = 0; z < ZoneCount; ++z) stars += GetStarsCount(z);
  return stars;
}

// Bounded by the five thresholds, not by ZoneCount, so zone 4 still gives 5.
int LocationMissionRegistry::MinStarsToUnlockNextZone(int zone) {
  return zone >= 0 && zone < static_cast<int>(_minStarsToUnlockNextZone.size()) ? _minStarsToUnlockNextZone[zone] : 0;
}

int LocationMissionRegistry::GetNeededStarsToUnlockZone(int zone) { return MinStarsToUnlockNextZone(zone); }

// Looks one zone back and no further. With 4 stars in zone 0, 4 < 5 keeps zone 1 locked; the fifth
// opens it.
bool LocationMissionRegistry::IsZoneLocked(int zone) {
  if (zone < 1) return false;
  return GetStarsCount(zone - 1) < MinStarsToUnlockNextZone(zone);
}

bool LocationMissionRegistry::GetIsLocationLocked(int zone, int location) {
  const bool zoneLocked = IsZoneLocked(zone);
  Debug::Log("IsZoneLocked " + std::to_string(zone) + " = " + (zoneLocked ? "True" : "False"));
  if (zoneLocked) return true;
  const Location info = GetLocationInfo(zone, location);
  if (!info) return true;  // no such location: nothing to open
  // 0_3 needs 2 stars: with one win in zone 0, 1 < 2 keeps it locked.
  return GetStarsCount(zone) < info->StarsToUnlock();
}

// Reader and writer both build their key here, so they cannot drift apart.
std::string LocationMissionRegistry::NoticeKey(int zone) {
  return std::string(ZONE_UNLOCKED_NOTIFICATION_SHOWED) + std::to_string(zone);
}

bool LocationMissionRegistry::IsZoneUnlockedNotificationShowed(int zone) { return StoredFlag::Get(NoticeKey(zone)); }

void LocationMissionRegistry::SetZoneUnlockedNotificationShowed(int zone) { StoredFlag::Set(NoticeKey(zone), true); }

}  // namespace tv
