#pragma once
// Shared set-up for the campaign tests: the game's own assets and the static state they touch.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/MapScreenController.h"
#include "model/ModelTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace tv::test {

inline std::filesystem::path GameAssets() {
  const char* root = std::getenv("TORVALINE_ASSETS");
  return root ? root : "assets";
}

/// Marks locations won, by id ("0_3").
inline void Win(std::initializer_list<const char*> ids) {
  for (const char* id : ids) PlayerPrefs::SetInt(std::string(id) + "COMPLETE", 1);
}

/// An engine on the game's assets, with the battle model as at process start before and after.
class MapFixture : public testing::Test {
 protected:
  MapFixture() { ResetBattleModel(); }
  ~MapFixture() override { ResetBattleModel(); }

  /// Loads "Map" and runs its first frames (the controller's opening, then the buttons' start).
  MapScreenController* OpenMap() {
    EXPECT_TRUE(engine_.LoadSceneNow("Map"));
    engine_.Step();
    engine_.Step();
    return MapScreenController::Instance.get();
  }
  /// The live button object of location `id` ("1_0"), or null.
  static GameObject* Button(const std::string& id) { return GameObject::Find("Location " + id); }

  Engine engine_{{.assets = GameAssets()}};
};

}  // namespace tv::test
