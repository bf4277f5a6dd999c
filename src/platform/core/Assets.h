#pragma once
// Where the game's data lives, and the one gate every data path goes through.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tv {

struct Assets {
  /// The assets folder: SetRoot, else $TORVALINE_ASSETS, else the source tree's assets/.
  static const std::filesystem::path& Root();
  /// An empty `root` goes back to the default ($TORVALINE_ASSETS, else the source tree's assets/).
  static void SetRoot(std::filesystem::path root);
  /// `relative` inside the assets folder, or nothing (and a log line) when it is absolute, climbs out with "..",
  /// or resolves outside the folder through a link.
  static std::optional<std::filesystem::path> Resolve(std::string_view relative);
  /// Reads and parses a JSON file below the assets folder. On failure logs "file: reason" and returns nothing.
  static std::optional<nlohmann::json> LoadJson(std::string_view relative, bool logMissing = true);
};

}  // namespace tv
