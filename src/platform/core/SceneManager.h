#pragma once
// Scenes: assets/scenes/NAME.json, with the build order in assets/scenes/build.json. Loads happen at the end of
// the frame; objects marked keep-alive survive them.
#include <string>
#include <string_view>
#include <vector>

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
};

}  // namespace tv
