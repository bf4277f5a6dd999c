#pragma once
#include <memory>
#include <string_view>

#include "platform/render/Sprite.h"

namespace tv {

/// The game's procedural pictures: white anti-aliased shapes that UI images and sprite renderers tint with
/// their colour. Made once per process and shared.
namespace SpriteShapes {

/// A built-in shape by name: "Square", "Circle", "RoundedRect" (sliced, 12 px border), "Ring", "SoftDot"
/// (particles), "Triangle", "Arrow" (points right), "Cross", "Check", "Star", "Heart", "Blade" (a glowing
/// sabre). Null for any other name.
std::shared_ptr<const Sprite> Get(std::string_view name);

/// White square texture used where nothing is bound.
const std::shared_ptr<Texture2D>& WhiteTexture();

}  // namespace SpriteShapes
}  // namespace tv
