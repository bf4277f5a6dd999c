#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"

namespace tv {

/// Draws a sprite in its object's XY plane at the sprite's world size, tinted by `color` (times the material
/// colour when there is a material). Sprites draw after solids, by `sortingOrder`, then far to near.
class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  void Emit(RenderFrame& frame) const override;
};

}  // namespace tv
