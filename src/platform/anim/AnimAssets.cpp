/*
 * Loads animation JSON files through one template that keeps a separate cache for each asset type.
 * The public loaders and the field codecs all end there, so a path in data and the same path in
 * code share one read-only object. Entries are never evicted, so a file edited during the run is
 * not read again.
 */
#include "platform/anim/AnimAssets.h"

#include <map>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace tv {

namespace {

// Keyed by the resolved file, so a test that points the assets elsewhere gets its own files.
template <class T>
std::shared_ptr<const T> Load(std::string_view path,
                              std::shared_ptr<const T> (*parse)(const nlohmann::json&, std::string,
                                                                std::vector<std::string>&)) {
  static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
  const std::string file = std::string(path) + ".json";
  const auto resolved = Assets::Resolve(file);
  // An unresolved path is not cached, so a later call tries it again.
  if (!resolved) return nullptr;  // Resolve logged why
  const std::string key = resolved->string();
  // A cached null counts as a hit, so a file that failed before is not parsed again.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<const T> result;
  if (auto doc = Assets::LoadJson(file)) {
    std::vector<std::string> errors;
    try {
      result = parse(*doc, file, errors);
    } catch (const std::exception& e) {  // nothing in a data file may stop the game
      errors.push_back(file + ": " + e.what());
      result = nullptr;
    }
    // Errors are logged even when the parser returned a usable result; only an exception forces
    // the result to null.
    for (const auto& e : errors) Debug::LogWarning(e);
  }
  cache.emplace(key, result);  // a bad file is reported once, not on every load
  return result;
}

// JSON null clears the field and succeeds. A value of another type than string leaves out
// untouched, while a failed load leaves it null; both return false.
template <class T>
bool ReadAsset(const nlohmann::json& j, std::shared_ptr<const T>& out, LoadContext& ctx,
               std::shared_ptr<const T> (*load)(std::string_view)) {
  if (j.is_null()) return out.reset(), true;
  if (!j.is_string()) {
    ctx.Error("expected an asset path such as \"anim/Infantry\"");
    return false;
  }
  out = load(j.get_ref<const std::string&>());
  if (!out) {
    ctx.Error("cannot load \"" + j.get<std::string>() + "\"");
    return false;
  }
  return true;
}

}  // namespace

AnimatorControllerPtr AnimAssets::LoadController(std::string_view path) {
  return Load<AnimatorController>(path, &AnimatorController::FromJson);
}

AnimationClipSetPtr AnimAssets::LoadClipSet(std::string_view path) {
  return Load<AnimationClipSet>(path, &AnimationClipSet::FromJson);
}

bool FieldCodec<AnimatorControllerPtr>::Read(const nlohmann::json& j, AnimatorControllerPtr& out, LoadContext& ctx) {
  return ReadAsset<AnimatorController>(j, out, ctx, &AnimAssets::LoadController);
}

bool FieldCodec<AnimationClipSetPtr>::Read(const nlohmann::json& j, AnimationClipSetPtr& out, LoadContext& ctx) {
  return ReadAsset<AnimationClipSet>(j, out, ctx, &AnimAssets::LoadClipSet);
}

}  // namespace tv
