/*
 * Turns an image and its laid-out node into at most one draw item, leaving out those with no area
 * or nothing filled. Colour and effect offset arrive already worked out from the base class.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiTree.h"

namespace tv {

TV_COMPONENT(Image, Graphic) {
  t.Field("sprite", &Image::sprite);
  t.Field("imageType", &Image::type);  // "type" names the component in scene data
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("fillAmount", &Image::fillAmount);
  t.Field("preserveAspect", &Image::preserveAspect);
}

void Image::EmitItem(const UiNode& node, glm::vec2 offsetPixels, glm::vec4 drawColor,
                     std::vector<UiItem>& out) const {
  const Rect r = node.frame.ScreenRect();
  // The finite check comes first because clamp would let a NaN through; infinities also become 0
  // here, not 1.
  const float fill = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.f, 1.f) : 0.f;
  if (r.width <= 0.f || r.height <= 0.f || (type == ImageType::Filled && fill <= 0.f)) return;
  UiRect d;
  d.rect = glm::vec4(r.x + offsetPixels.x, r.y + offsetPixels.y, r.width, r.height);
  d.color = drawColor;
  d.sprite = UiSprites::Find(sprite);
  d.type = type;
  d.fillMethod = fillMethod;
  d.fillOrigin = fillOrigin;
  d.fillClockwise = fillClockwise;
  d.fillAmount = fill;
  d.preserveAspect = preserveAspect;
  d.rotation = node.frame.rotation;
  // The clip is not moved by the offset, so a shadow copy is cut at the same edges as its graphic.
  if (node.clip) d.clip = node.clip->ToVec4();
  out.emplace_back(d);
}

}  // namespace tv
