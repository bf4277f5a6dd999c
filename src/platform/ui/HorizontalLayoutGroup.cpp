/*
 * Walks the children in order with a running x, rewriting their anchors, pivot and position on
 * each pass, so values set elsewhere don't last.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace tv {

TV_COMPONENT(HorizontalLayoutGroup, Component) {
  t.Field("spacing", &HorizontalLayoutGroup::spacing);
  t.Field("padding", &HorizontalLayoutGroup::padding);
}

void HorizontalLayoutGroup::Arrange() {
  float x = padding.x;
  for (Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    rt->anchorMin = rt->anchorMax = glm::vec2(0.f, 0.f);
    rt->pivot = glm::vec2(0.f, 0.f);
    rt->anchoredPosition = glm::vec2(x, padding.y);
    // With padding 10, spacing 5 and widths 100 and 50, the children start at 10 and 115.
    x += rt->sizeDelta.x + spacing;
  }
}

}  // namespace tv
