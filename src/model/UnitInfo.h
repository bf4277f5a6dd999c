#pragma once
// One entry of the unit catalogue.
#include <string>

namespace tv {

struct UnitInfo {
  UnitInfo(std::string prefabPath, int troopCosts, int buildTime)
      : PrefabPath(std::move(prefabPath)), TroopCosts(troopCosts), BuildTime(buildTime) {}

  /// Resource path of the unit's template ("Units/TerrorAK47").
  std::string PrefabPath;
  /// Price in stored gold units.
  int TroopCosts;
  /// Training time, seconds.
  int BuildTime;
};

}  // namespace tv
