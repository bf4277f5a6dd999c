#pragma once
// LocationMissionRegistry: the campaign's catalogue, built in code: four zones of locations, their names and the
// thresholds that open them. A star is one won location; star counts read the stored completion flags afresh on
// every call, nothing is cached.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/LocationInfo.h"

namespace tv {

class LocationMissionRegistry {
 public:
  LocationMissionRegistry() = delete;

  using Location = std::shared_ptr<LocationInfo>;

  /// The fixed part of the per-zone notice flag ("ZONE_UNLOCKED_NOTIFICATION_SHOWED2").
  static constexpr std::string_view ZONE_UNLOCKED_NOTIFICATION_SHOWED = "ZONE_UNLOCKED_NOTIFICATION_SHOWED";
  static constexpr int ZoneCount = 4;

  /// One list per zone (0 to 3), each in position order. Filled by Init; the records live for the whole run.
  static inline std::vector<std::vector<Location>> LocationInfoList;
  static inline bool _inited = false;
  /// Shown as they stand (not localized).
  static inline std::array<std::string, ZoneCount> ZoneNames;
  /// Entry z: stars needed in zone z-1 to open zone z (entry 0 is never consulted, entry 4 lies past the last zone).
  static constexpr std::array<int, 5> _minStarsToUnlockNextZone = {0, 5, 5, 5, 5};

  /// Builds the catalogue once per process; later calls keep the same records.
  static void Init();

  // Every lookup builds the catalogue first, so it is valid before any map has started.
  /// The record at (zone, location); null outside the catalogue.
  static Location GetLocationInfo(int zone, int location);
  /// True when (zone, location) names a record of the catalogue.
  static bool HasLocation(int zone, int location);
  /// HasLocation, with an error naming `who` (scene data) when it is false.
  static bool RequireLocation(std::string_view who, int zone, int location);
  /// Completed locations of the zone (0 for a zone outside the catalogue).
  static int GetStarsCount(int zone);
  /// Locations the zone holds: 7, 7, 6, 7 (0 outside the catalogue).
  static int GetStarsMax(int zone);
  /// Completed locations of every zone.
  static int GetTotalStars();
  /// Both give entry `zone` of the thresholds: the stars needed in zone-1 to open `zone` (0 outside 0..4).
  static int MinStarsToUnlockNextZone(int zone);
  static int GetNeededStarsToUnlockZone(int zone);
  /// Zone 0 (and below) is always open; zone z opens once zone z-1 holds its threshold of stars.
  static bool IsZoneLocked(int zone);
  /// Locked while its zone is, or while its zone holds fewer stars than the location needs. Logs the zone's lock
  /// state ("IsZoneLocked 1 = True").
  static bool GetIsLocationLocked(int zone, int location);
  static bool IsZoneUnlockedNotificationShowed(int zone);
  static void SetZoneUnlockedNotificationShowed(int zone);

 private:
  static std::string NoticeKey(int zone);
};

}  // namespace tv
