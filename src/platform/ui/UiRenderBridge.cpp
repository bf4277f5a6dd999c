#include "platform/ui/UiRenderBridge.h"

#include <map>
#include <string>

#include "platform/core/Assets.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteShapes.h"
#include "platform/ui/UiSystem.h"

namespace tv {

namespace {
// Sprites are resolved once per name and kept for the run, so the raw pointers handed to the renderer stay valid.
const Sprite* SpriteNamed(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  static std::filesystem::path builtFor;
  if (name.empty()) return nullptr;
  if (builtFor != Assets::Root()) {  // another assets folder (a new engine): its pictures may differ
    cache.clear();
    builtFor = Assets::Root();
  }
  auto it = cache.find(name);
  if (it == cache.end()) {
    std::shared_ptr<const Sprite> s = SpriteShapes::Get(name);
    if (!s) s = SpriteLibrary::Load(name);
    it = cache.emplace(name, std::move(s)).first;
  }
  return it->second.get();
}
}  // namespace

void AppendUiItems(const UiDrawList& list, std::vector<UiItem>& out) {
  out.reserve(out.size() + list.items.size());
  for (const UiDrawItem& item : list.items) {
    if (const auto* r = std::get_if<UiDrawRect>(&item)) {
      UiRect o;
      o.rect = r->rect;
      o.color = r->color;
      o.sprite = SpriteNamed(r->sprite);
      o.type = static_cast<UiImageType>(r->type);
      o.fillMethod = static_cast<UiFillMethod>(r->fillMethod);
      o.fillOrigin = r->fillOrigin;
      o.fillClockwise = r->fillClockwise;
      o.fillAmount = r->fillAmount;
      o.preserveAspect = r->preserveAspect;
      o.rotation = r->rotation;
      o.clip = r->clip;
      out.emplace_back(std::move(o));
    } else if (const auto* t = std::get_if<UiDrawText>(&item)) {
      UiText o;
      o.text = t->text;
      o.rect = t->rect;
      o.fontSize = t->fontSize;
      o.color = t->color;
      o.alignment = static_cast<TextAnchor>(t->alignment);
      o.wrap = t->wrap;
      o.style = static_cast<FontStyle>(t->style);
      o.clip = t->clip;
      out.emplace_back(std::move(o));
    }
  }
}

void ConnectUiToRenderer() {
  RenderSystem::uiCollector = [](std::vector<UiItem>& out, glm::ivec2 screen) {
    UiSystem* ui = UiSystem::Get();
    if (!ui) return;
    static UiDrawList list;  // reused: no allocation per frame once warm
    list.items.clear();
    ui->BuildDrawList(screen.x, screen.y, list);
    AppendUiItems(list, out);
  };
}

}  // namespace tv
