/*
 * Keeps a label's string in step with its localization key and emits it as a draw item. The key is
 * looked up on enable, on SetKey and on each language change while enabled.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/text/Localization.h"
#include "platform/ui/UiTree.h"

namespace tv {

TV_COMPONENT(Text, Graphic) {
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("alignment", &Text::alignment);
  t.Field("fontStyle", &Text::fontStyle);
  t.Field("wrap", &Text::wrap);
  t.Field("key", &Text::key);
}

void Text::SetKey(std::string newKey) {
  key = std::move(newKey);
  RefreshFromKey();
}

void Text::OnEnable() {
  RefreshFromKey();
  // The callback captures this, so OnDisable has to remove it before the object goes away.
  Localization::onLanguageChanged().Add(this, [this](const std::string&) { RefreshFromKey(); });
}

void Text::OnDisable() { Localization::onLanguageChanged().RemoveAll(this); }

void Text::RefreshFromKey() {
  if (!key.empty()) text = Localization::Get(key);
}

void Text::EmitItem(const UiNode& node, glm::vec2 offsetPixels, glm::vec4 drawColor,
                    std::vector<UiItem>& out) const {
  const Rect r = node.frame.ScreenRect();
  if (text.empty() || r.width <= 0.f || r.height <= 0.f || fontSize <= 0) return;
  UiText d;
  d.text = text;
  // The offset moves the rect but not the clip, so a shifted copy is still cut at the same edges.
  d.rect = glm::vec4(r.x + offsetPixels.x, r.y + offsetPixels.y, r.width, r.height);
  // Size 14 at scale 2 gives 28; abs keeps a flipped scale from making it negative.
  d.fontSize = static_cast<float>(fontSize) * std::abs(node.frame.scale.y);
  d.color = drawColor;
  d.alignment = alignment;
  d.wrap = wrap;
  d.style = fontStyle;
  if (node.clip) d.clip = node.clip->ToVec4();
  out.push_back(std::move(d));
}

}  // namespace tv
