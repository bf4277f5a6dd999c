/*
 * Keeps a pixel rectangle on a shared texture and derives texture coordinates and world size from
 * it.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

#include <glm/common.hpp>

namespace tv {

// The texture is copied, not moved, because the same argument list still reads its size. A null
// texture gives an empty rect.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, std::string name)
    : Sprite(texture, glm::vec4(0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0),
             glm::vec2(0.5f), 100.0f, glm::vec4(0.0f), std::move(name)) {}

// A pixelsPerUnit of zero or less becomes 100, so worldSize can't divide by zero; negative borders
// become 0.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit,
               glm::vec4 border, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(glm::max(border, glm::vec4(0.0f))),
      name_(std::move(name)) {}

// In a 128 x 128 texture the rect (64, 0, 64, 64) gives (0.5, 0, 1, 0.5).
glm::vec4 Sprite::uvRect() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return glm::vec4(0, 0, 1, 1);
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  return glm::vec4(rect_.x / w, rect_.y / h, (rect_.x + rect_.z) / w, (rect_.y + rect_.w) / h);
}

glm::vec2 Sprite::worldSize() const { return glm::vec2(rect_.z, rect_.w) / pixelsPerUnit_; }

}  // namespace tv
