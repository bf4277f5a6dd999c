#pragma once
// Scenes: assets/scenes/NAME.json, with the build order in assets/scenes/build.json. Loads happen at the end of
// the frame; objects marked keep-alive survive them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tv {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return !name.empty(); }
};

struct SceneManager {
  /// Requests a load at the end of this frame (the last request of a frame wins).
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static Scene GetActiveScene();
  /// The build list; "Scene 0" is where the game starts.
  static const std::vector<std::string>& BuildList();
  static int sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
  static int BuildIndexOf(std::string_view name);
  static bool Exists(std::string_view name);

  /// Names the layout a scene is built in; empty for the scene's own objects. Asked once per load.
  using LayoutChooser = std::function<std::string(std::string_view sceneName)>;
  /// The game's chooser (one per process; a new one replaces the old, an empty one restores the default).
  static void SetLayoutChooser(LayoutChooser chooser);
  /// A scene file may list other layouts of itself: "layouts": {"castle": "scenes/layouts/GameCastle.json"}. When
  /// the chooser names one of them, the layout file's "objects" replace the scene's; an entry {"sceneObject": "X"}
  /// there stands for the scene's own root object named X, so shared pieces are written once. An unknown layout
  /// name keeps the scene's objects; a broken layout file or a missing shared object is logged with its place and
  /// left out. `file` names the scene file for those lines.
  static void ApplyLayout(std::string_view sceneName, nlohmann::json& scene, const std::string& file);
};

}  // namespace tv
