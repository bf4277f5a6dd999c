#pragma once
// LocationInfo: one location of the campaign map, the kingdom a castle battle is fought against. A plain record built
// by the location catalogue (and, as a fallback, by the castle battle); never changed once built. Its one piece of
// stored progress is the completion flag under the id followed by "COMPLETE".
#include <string>
#include <string_view>

namespace tv {

class LocationInfo {
 public:
  /// Fixed part of the completion key: id + COMPLETE ("0_3COMPLETE").
  static constexpr std::string_view COMPLETE = "COMPLETE";
  /// Fixed part of the once-per-device completion event key: LOG_COMPLETE + id ("LOG_COMPLETE0_3").
  static constexpr std::string_view LOG_COMPLETE = "LOG_COMPLETE";

  /// `id` is the zone number, "_", the position in the zone ("0_0" to "3_6"); the indices name the battle
  /// templates ("Backgrounds/Background" + background index, and so on).
  LocationInfo(std::string id, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
               int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
               bool showUnitActionsDarkBackground, int opponentStartGold);
  /// The enemy starts with 100 gold.
  LocationInfo(std::string id, int backgroundIndex, int playerCastleIndex, int opponentCastleIndex,
               int starsToUnlock, std::string missionText, int playerAvailableUnitTypes, int playerStartGold,
               bool showUnitActionsDarkBackground);

  int BackgroundIndex() const { return _backgroundIndex; }
  int PlayerCastleIndex() const { return _playerCastleIndex; }
  int OpponentCastleIndex() const { return _opponentCastleIndex; }
  /// Stars of the location's own zone needed before it opens.
  int StarsToUnlock() const { return _starsToUnlock; }
  /// The map's objective title (English, shown as it stands).
  const std::string& MissionText() const { return _missionText; }
  /// The battle offers the player's first N unit kinds.
  int PlayerAvailableUnitTypes() const { return _playerAvailableUnitTypes; }
  /// Kept in the record; neither battle reads it.
  int PlayerStartGold() const { return _playerStartGold; }
  /// The battle puts a dark backdrop behind the unit order buttons.
  bool ShowUnitActionsDarkBackground() const { return _showUnitActionsDarkBackground; }
  /// Kept in the record; neither battle reads it.
  int OpponentStartGold() const { return _opponentStartGold; }

  /// The stored completion flag; reads false while the key is absent. Read and written at every access.
  bool IsCompleted() const;
  void SetIsCompleted(bool value) const;
  /// Logs the usage event "Completed " + id the first time on this device, then stores that it did.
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
