/*
 * Settles a graphic's final colour and has the subclass emit one item per effect offset, then one
 * for the graphic itself.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiTree.h"

namespace tv {

TV_COMPONENT(Graphic, Component) {
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::AppendDraw(const UiNode& node, std::vector<UiItem>& out) const {
  glm::vec4 c = color * canvasColor_;
  c.a *= node.alpha;
  // An invisible graphic drops its effects too, even those that ignore its alpha.
  if (c.a <= 0.f) return;
  for (const Shadow* effect : gameObject()->GetComponents<Shadow>()) {
    if (!effect->enabled()) continue;
    glm::vec4 ec = effect->effectColor;
    // A shadow of alpha 0.5 on a graphic at 0.4 comes out at 0.2 when it follows the graphic.
    ec.a *= effect->useGraphicAlpha ? c.a : node.alpha;
    if (ec.a <= 0.f) continue;
    for (glm::vec2 d : effect->Offsets()) EmitItem(node, d * node.frame.scale, ec, out);
  }
  EmitItem(node, glm::vec2(0.f), c, out);
}

}  // namespace tv
