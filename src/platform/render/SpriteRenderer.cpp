/*
 * Turns the component's sprite, transform and tint into one sprite entry of the frame, or none
 * when no sprite is set.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {

void SpriteRenderer::Emit(RenderFrame& frame) const {
  if (!sprite) return;
  SpriteInstance s;
  // The entry holds a plain pointer, so the sprite must stay alive for as long as the frame is
  // used.
  s.sprite = sprite.get();
  s.model = transform()->localToWorldMatrix();
  s.color = color * MaterialColor();
  s.flipX = flipX;
  s.flipY = flipY;
  s.sortingOrder = sortingOrder;
  s.layer = Layer();
  frame.sprites.push_back(s);
}

TV_COMPONENT(SpriteRenderer, Renderer) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace tv
