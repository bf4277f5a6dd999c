#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Texture2D.h"

namespace tv {

/// A picture cut from a texture, as UI images and sprite renderers show it. Rectangles are in texture pixels
/// with the origin at the bottom-left. Immutable after creation; share with std::shared_ptr.
class Sprite {
 public:
  /// The whole texture, pivot at the centre.
  explicit Sprite(std::shared_ptr<Texture2D> texture, std::string name = {});
  /// `rect` = (x, y, width, height) in texture pixels; `pivot` in 0..1 of the rect; `border` = (left, bottom,
  /// right, top) pixels kept unscaled when the sprite is drawn sliced.
  Sprite(std::shared_ptr<Texture2D> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit = 100.0f,
         glm::vec4 border = glm::vec4(0.0f), std::string name = {});

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  glm::vec4 rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec4 border() const { return border_; }
  /// (u0, v0, u1, v1) of the rect in the texture, v upwards.
  glm::vec4 uvRect() const;
  /// Size in world units (rect size / pixelsPerUnit).
  glm::vec2 worldSize() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  glm::vec4 rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
  glm::vec4 border_;
  std::string name_;
};

}  // namespace tv
