/*
 * Holds one location's settings and keeps its progress in StoredFlag, under keys built from the
 * location's id. The object caches none of that progress: IsCompleted reads the store on each
 * call, while SetIsCompleted and OnLogLevelComplete write to it, so both can be const.
 */
#include "campaign/LocationInfo.h"

#include <utility>

#include "model/StoredFlag.h"
#include "services/AnalyticsIntegration.h"

namespace tv {

LocationInfo::LocationInfo(std::string id, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
                           int starsToUnlock, std::string missionText, int playerAvailableUnitTypes,
                           int playerStartGold, bool showUnitActionsDarkBackground, int opponentStartGold)
    : _backgroundIndex(backgroundIndex),
      _playerCastleIndex(playerCastleIndex),
      _opponentCastleIndex(opponentCastleIndex),
      _starsToUnlock(starsToUnlock),
      _uniquePrefsName(std::move(id)),
      _missionText(std::move(missionText)),
      _playerAvailableUnitTypes(playerAvailableUnitTypes),
      _playerStartGold(playerStartGold),
      _showUnitActionsDarkBackground(showUnitActionsDarkBackground),
      _opponentStartGold(opponentStartGold) {}

// Callers that give no opponent start gold get 100.
LocationInfo::LocationInfo(std::string id, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
                           int starsToUnlock, std::string missionText, int playerAvailableUnitTypes,
                           int playerStartGold, bool showUnitActionsDarkBackground)
    : LocationInfo(std::move(id), backgroundIndex, playerCastleIndex, opponentCastleIndex, starsToUnlock,
                   std::move(missionText), playerAvailableUnitTypes, playerStartGold, showUnitActionsDarkBackground,
                   100) {}

// The id is part of the key, so changing a location's id cuts it off from progress already stored.
bool LocationInfo::IsCompleted() const { return StoredFlag::Get(_uniquePrefsName + std::string(COMPLETE)); }

void LocationInfo::SetIsCompleted(bool value) const {
  StoredFlag::Set(_uniquePrefsName + std::string(COMPLETE), value);
}

// Logs the completion event and then remembers it, so later calls for the same id return early.
// This key has LOG_COMPLETE in front of the id, where the completed flag has COMPLETE after it.
void LocationInfo::OnLogLevelComplete() const {
  const std::string key = std::string(LOG_COMPLETE) + _uniquePrefsName;
  if (StoredFlag::Get(key)) return;
  // The event goes out before the flag is stored, so a crash in between logs it again rather than never.
  AnalyticsIntegration::LogEvent("Completed " + _uniquePrefsName);
  StoredFlag::Set(key, true);
}

}  // namespace tv
