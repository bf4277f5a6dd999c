/*
 * Finds a sprite by name, first in its cache, then among the built-in shapes, then as a picture
 * file, and remembers the outcome, failures included. The JSON reader for sprite fields goes
 * through the same lookup, so scene data and code share the same sprites.
 */
#include "platform/render/SpriteLibrary.h"

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/render/RenderLog.h"
#include "platform/render/SpriteShapes.h"

namespace tv {

namespace {
// A function-local static is built on first use, so the cache is ready whenever it is first asked
// for during static initialisation.
std::map<std::string, SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, SpritePtr, std::less<>> cache;
  return cache;
}

// Pictures nothing but this cache holds go with their textures; unknown names stay remembered (reported once).
[[maybe_unused]] const int kUnloader = Resources::AddUnloader(20, [] {
  size_t dropped = 0;
  // A use count of 1 means the cache is the sole holder. Built-in shapes have a second holder in
  // the SpriteShapes cache and stay, as do null entries.
  std::erase_if(Cache(), [&dropped](const auto& entry) {
    const bool unused = entry.second && entry.second.use_count() == 1;
    dropped += unused;
    return unused;
  });
  return dropped;
});
}  // namespace

SpritePtr SpriteLibrary::Load(std::string_view name) {
  auto& cache = Cache();
  // Keyed by the assets folder too: an engine pointed at other assets must not get the last one's pictures.
  const std::string key = (Assets::Root() / std::string(name)).string();
  // The hit may be a remembered null, which returns here without a second log line.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Shapes come first, so a picture file with a shape's bare name isn't reached.
  SpritePtr sprite = SpriteShapes::Get(name);
  if (!sprite && !name.empty()) {
    std::string relative(name);
    if (std::filesystem::path(relative).extension().empty()) relative += ".png";
    if (auto path = Assets::Resolve(relative); path && std::filesystem::exists(*path)) {
      Bitmap image = Bitmap::Load(path->string());
      if (!image.empty()) {
        auto texture = std::make_shared<Texture2D>(std::move(image), relative);
        sprite = std::make_shared<const Sprite>(texture, std::filesystem::path(relative).stem().string());
      }
    } else {
      LogRenderError("no sprite '" + std::string(name) + "' (neither a built-in shape nor a picture in the assets)");
    }
  }
  cache.emplace(key, sprite);
  return sprite;
}

// JSON null clears the field and counts as success. A value of the wrong type leaves `out`
// untouched, while an unknown name sets it to null; both report an error and return false.
bool FieldCodec<SpritePtr>::Read(const nlohmann::json& j, SpritePtr& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("a sprite is a name or an asset path");
    return false;
  }
  out = SpriteLibrary::Load(j.get<std::string>());
  if (!out) ctx.Error("no sprite '" + j.get<std::string>() + "'");
  return out != nullptr;
}

}  // namespace tv
