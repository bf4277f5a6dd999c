#pragma once
// The runner's stand-in for the campaign map's hand-over: a script's "location" action names a location, and the
// battle scene is loaded for it as the map would load it.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tv::app {

struct LocationHandover {
  std::string id = "0_1";
  int zone = 0, index = 0;
  int background = 0, playerCastle = 0, enemyCastle = 0, unitTypes = 6;
};

/// Reads {"id": "0_3", "zone": 0, "index": 3, "background": 3, ...}; every key is optional (the default location's
/// value). On a fault returns false with `error` naming the key and what it must be.
bool ReadLocation(const nlohmann::json& j, LocationHandover& out, std::string& error);

/// Sets the battle's location, the zone as the stored level and the location index, then loads "Game".
void HandOverLocation(const LocationHandover& location);

}  // namespace tv::app
