/*
 * Gathers boxes and labels into one shared list over a frame, then turns that list into draw
 * items. BeginFrame must run before the frame's drawing calls because it empties the list, and
 * AppendDraw after them. Handlers keep a second shared list up to date through their own
 * construction and destruction.
 */
#include "platform/ui/GUI.h"

#include <algorithm>

#include "platform/ui/UiSprites.h"

namespace tv {

namespace {
// A function-local static is built on first use, so a handler can register even during static
// initialisation.
std::vector<IOnGUIHandler*>& handlers() {
  static std::vector<IOnGUIHandler*> list;
  return list;
}
std::vector<GUI::Item>& items() {
  static std::vector<GUI::Item> list;
  return list;
}
}  // namespace

void GUIStyle::ReflectFields(StructFields<GUIStyle>& f) {
  f.Field("background", &GUIStyle::background);
  f.Field("sprite", &GUIStyle::sprite);
  f.Field("textColor", &GUIStyle::textColor);
  f.Field("fontSize", &GUIStyle::fontSize);
  f.Field("alignment", &GUIStyle::alignment);
  f.Field("wordWrap", &GUIStyle::wordWrap);
}

IOnGUIHandler::IOnGUIHandler() { handlers().push_back(this); }
IOnGUIHandler::~IOnGUIHandler() { std::erase(handlers(), this); }
const std::vector<IOnGUIHandler*>& IOnGUIHandler::All() { return handlers(); }

void GUI::Box(const Rect& rect, std::string_view text) { Box(rect, text, GUIStyle{}); }

void GUI::Box(const Rect& rect, std::string_view text, const GUIStyle& style) {
  // The current tint is copied into the item, so changing it later affects only what is drawn
  // afterwards.
  items().push_back({rect, std::string(text), style, true, color});
}

void GUI::Label(const Rect& rect, std::string_view text) {
  GUIStyle style;
  style.alignment = TextAlignment::UpperLeft;
  items().push_back({rect, std::string(text), style, false, color});
}

void GUI::BeginFrame() {
  items().clear();
  color = Color(1.f);
}

const std::vector<GUI::Item>& GUI::Items() { return items(); }

void GUI::AppendDraw(int height, std::vector<UiItem>& out) {
  // The y flip needs the screen height: on a 600 pixel screen, a box at y 10 and 30 tall gets its
  // bottom edge at 600 - 10 - 30 = 560. The box is appended before its text.
  for (const Item& it : items()) {
    // Top-left origin, y down -> bottom-left origin, y up.
    const glm::vec4 r(it.rect.x, static_cast<float>(height) - it.rect.y - it.rect.height, it.rect.width,
                      it.rect.height);
    if (it.background && it.style.background.a * it.tint.a > 0.f) {
      UiRect box;
      box.rect = r;
      box.color = it.style.background * it.tint;
      box.sprite = UiSprites::Find(it.style.sprite);
      box.type = it.style.sprite.empty() ? ImageType::Simple : ImageType::Sliced;
      out.emplace_back(box);
    }
    if (!it.text.empty()) {
      UiText t;
      t.text = it.text;
      t.rect = r;
      t.fontSize = static_cast<float>(it.style.fontSize);
      t.color = it.style.textColor * it.tint;
      t.alignment = it.style.alignment;
      t.wrap = it.style.wordWrap;
      out.push_back(std::move(t));
    }
  }
}

}  // namespace tv
