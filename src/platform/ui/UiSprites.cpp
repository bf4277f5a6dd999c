#include "platform/ui/UiSprites.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/render/SpriteLibrary.h"

namespace tv {

const Sprite* UiSprites::Find(std::string_view name) {
  // Our own map by bare name: SpriteLibrary keys by full path, which would build a string per image per frame.
  static std::map<std::string, SpritePtr, std::less<>> cache;
  static std::filesystem::path::string_type builtFor;
  if (name.empty()) return nullptr;
  if (builtFor != Assets::Root().native()) {  // a plain string compare: this runs for every image each frame
    cache.clear();
    builtFor = Assets::Root().native();
  }
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), SpriteLibrary::Load(name)).first;
  return it->second.get();
}

}  // namespace tv
