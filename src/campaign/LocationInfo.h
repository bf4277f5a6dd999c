#pragma once
// LocationInfo: one campaign location (an enemy kingdom to defeat in a castle battle). Built by the catalogue and,
// as a fallback, by the castle battle; never changed after it is built. Its completion lives in the prefs store.
#include <string>
#include <string_view>

namespace tv {

class LocationInfo {
 public:
  /// The fixed parts of the two stored keys: id + COMPLETE ("0_1COMPLETE"), LOG_COMPLETE + id ("LOG_COMPLETE0_1").
  static constexpr std::string_view COMPLETE = "COMPLETE";
  static constexpr std::string_view LOG_COMPLETE = "LOG_COMPLETE";

  /// `uniquePrefsName` is the location id: zone, "_", position in the zone ("0_3").
  LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
               int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
               bool showUnitActionsDarkBackground, int opponentStartGold);
  /// As above with the enemy's start gold 100.
  LocationInfo(std::string uniquePrefsName, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
               int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
               bool showUnitActionsDarkBackground);

  /// Number of the battlefield template ("Backgrounds/Background" + it).
  int BackgroundIndex() const { return _backgroundIndex; }
  /// Number of the player's castle template ("PlayerCastles/PlayerCastle" + it).
  int PlayerCastleIndex() const { return _playerCastleIndex; }
  /// Number of the enemy castle template ("EnemyCastles/EnemyCastle" + it).
  int OpponentCastleIndex() const { return _opponentCastleIndex; }
  /// Stars needed in the location's own zone before it opens.
  int StarsToUnlock() const { return _starsToUnlock; }
  /// The mission title of the map's objective panel (English, not localized).
  const std::string& MissionText() const { return _missionText; }
  /// How many of the player's unit types the battle offers (the first N unit buttons).
  int PlayerAvailableUnitTypes() const { return _playerAvailableUnitTypes; }
  /// Kept in the record; no battle reads it.
  int PlayerStartGold() const { return _playerStartGold; }
  /// A dark backdrop behind the unit order buttons in the battle.
  bool ShowUnitActionsDarkBackground() const { return _showUnitActionsDarkBackground; }
  /// Kept in the record; no battle reads it.
  int OpponentStartGold() const { return _opponentStartGold; }

  /// The stored flag id + "COMPLETE"; false while absent. Read afresh on every call.
  bool IsCompleted() const;
  void SetIsCompleted(bool value) const;
  /// Logs "Completed " + id once per device: the event goes out before "LOG_COMPLETE" + id is stored.
  void OnLogLevelComplete() const;

 private:
  int _backgroundIndex;
  int _playerCastleIndex;
  int _opponentCastleIndex;
  int _starsToUnlock;
  std::string _uniquePrefsName;
  std::string _missionText;
  int _playerAvailableUnitTypes;
  int _playerStartGold;
  bool _showUnitActionsDarkBackground;
  int _opponentStartGold;
};

}  // namespace tv
