#pragma once
// Image: a rectangle in a plain colour or a named sprite, optionally filled part-way (bars, cooldown dials).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiEnumCodecs.h"

namespace tv {

class Image : public Graphic {
 public:
  /// A named sprite the renderer knows ("Circle", "RoundedRect", "icons/soldier"); empty draws plain colour.
  std::string sprite;
  /// Scene data calls it "imageType" ("type" names the component there).
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  /// 0..1 of the image shown when `type` is Filled (values outside, or not a number, are clamped to 0..1).
  float fillAmount = 1.f;
  bool preserveAspect = false;

 protected:
  void EmitItem(const UiNode& node, glm::vec2 offsetPixels, glm::vec4 drawColor,
                std::vector<UiItem>& out) const override;
};

}  // namespace tv
