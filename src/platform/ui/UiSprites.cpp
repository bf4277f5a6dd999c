#include "platform/ui/UiSprites.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <set>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/render/SpriteLibrary.h"

namespace tv {

namespace {
// Our own map by bare name: SpriteLibrary keys by full path, which would build a string per image per frame.
std::map<std::string, SpritePtr, std::less<>>& Cache() {
  static std::map<std::string, SpritePtr, std::less<>> cache;
  return cache;
}

// Before the sprite library's own: forget the names no image of a live object shows, so that their pictures are
// held by nothing and the library can drop them.
[[maybe_unused]] const int kUnloader = Resources::AddUnloader(10, [] {
  std::set<std::string, std::less<>> shown;
  if (Engine* engine = Engine::Current())
    for (GameObject* go : engine->allObjects())
      if (go && go->IsAlive())
        for (Image* image : go->GetComponents<Image>()) shown.insert(image->sprite);
  size_t dropped = 0;
  std::erase_if(Cache(), [&](const auto& entry) {
    const bool unused = !shown.count(entry.first);
    dropped += unused;
    return unused;
  });
  return dropped;
});
}  // namespace

const Sprite* UiSprites::Find(std::string_view name) {
  auto& cache = Cache();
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
