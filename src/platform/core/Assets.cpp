/*
 * Finds the assets folder and loads JSON from it. LoadJson sends each path through Resolve, which
 * checks it first as text and then after links are followed.
 */
#include "platform/core/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace tv {

namespace fs = std::filesystem;

namespace {
fs::path DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TORVALINE_ASSETS"); env && *env) return fs::path(env);
#ifdef TORVALINE_SOURCE_ASSETS
  return fs::path(TORVALINE_SOURCE_ASSETS);
#else
  return fs::path("assets");
#endif
}
fs::path& rootStorage() {
  static fs::path root = DefaultRoot();
  return root;
}
}  // namespace

const fs::path& Assets::Root() { return rootStorage(); }
void Assets::SetRoot(fs::path root) { rootStorage() = root.empty() ? DefaultRoot() : std::move(root); }

std::optional<fs::path> Assets::Resolve(std::string_view relative) {
  fs::path rel(relative);
  bool climbs = false;
  // Any ".." part is refused, even in "a/../b", which would stay inside.
  for (auto& part : rel)
    if (part == "..") climbs = true;
  if (relative.empty() || rel.is_absolute() || rel.has_root_name() || climbs) {
    Debug::LogError("refused asset path '" + std::string(relative) + "': it must stay inside the assets folder");
    return std::nullopt;
  }
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(Root(), ec);
  // Follows links in the part that exists and keeps the rest, so a missing file still resolves and
  // is noticed only on opening.
  const fs::path full = fs::weakly_canonical(root / rel, ec);
  // Compares whole path parts, so with root /data/assets the path /data/assets2/x fails, though it
  // would pass a plain string prefix test.
  auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  if (ec || rootEnd != root.end()) {
    Debug::LogError("refused asset path '" + std::string(relative) + "': it leads outside the assets folder");
    return std::nullopt;
  }
  return full;
}

std::optional<nlohmann::json> Assets::LoadJson(std::string_view relative, bool logMissing) {
  auto path = Resolve(relative);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    // logMissing silences only this case; refused paths and parse errors are still logged.
    if (logMissing) Debug::LogError(std::string(relative) + ": file not found");
    return std::nullopt;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  std::string error;
  std::optional<nlohmann::json> json = JsonReader::Parse(buf.view(), relative, error);
  if (!json) Debug::LogError(error);
  return json;
}

}  // namespace tv
