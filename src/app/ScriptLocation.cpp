/*
 * Reads a script's location object and starts the battle scene with it. Reading only fills a
 * LocationHandover; the game's shared state changes when that value is handed over, which the
 * script player does once the action is due.
 */
#include "app/ScriptLocation.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "campaign/LocationInfo.h"
#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace tv::app {

// Keys that are absent leave `out` as it was, so a fresh LocationHandover supplies the defaults.
// After a failure `out` may be partly filled and should be dropped.
bool ReadLocation(const nlohmann::json& j, LocationHandover& out, std::string& error) {
  if (!j.is_object()) return error = "\"location\" must be an object of location values", false;
  // Maps each numeric key to the field it fills; a new numeric key needs only a line here.
  const std::pair<const char*, int*> numbers[] = {
      {"zone", &out.zone},           {"index", &out.index},           {"background", &out.background},
      {"playerCastle", &out.playerCastle}, {"enemyCastle", &out.enemyCastle}, {"unitTypes", &out.unitTypes}};
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "id") {
      if (!it->is_string() || it->get<std::string>().empty()) return error = "/location/id: expected a location id such as \"0_3\"", false;
      out.id = it->get<std::string>();
      continue;
    }
    int* field = nullptr;
    for (auto [name, f] : numbers)
      if (key == name) field = f;
    if (!field) return error = "/location/" + key + ": unknown key", false;
    // Compared as long long, before narrowing to int, so 4294967297 is refused instead of wrapping
    // to 1.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000)
      return error = "/location/" + key + ": expected a whole number from 0 to 1000", false;
    *field = it->get<int>();
  }
  return true;
}

void HandOverLocation(const LocationHandover& at) {
  // All of the shared state is set before the load is requested, so the new scene finds it in
  // place. The index is not part of LocationInfo and travels separately.
  GameModel::LocationInfo = std::make_shared<LocationInfo>(at.id, at.background, at.playerCastle, at.enemyCastle, 0,
                                                           "Default", at.unitTypes, 600, false, 100);
  GameModel::SetLevel(at.zone);
  GameModel::CurrentLocationIndex = at.index;
  Debug::Log("script: location " + at.id);
  SceneManager::LoadScene("Game");
}

}  // namespace tv::app
