#pragma once
#include <memory>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/render/Sprite.h"

namespace tv {

using SpritePtr = std::shared_ptr<const Sprite>;

/// Pictures by name: the built-in shapes ("Circle", "RoundedRect", ... see SpriteShapes) or a PNG below the
/// assets folder ("sprites/Castle.png"; ".png" may be left off). Loaded once and shared.
namespace SpriteLibrary {

/// Null (logged once) for a name that is neither a shape nor a readable picture.
SpritePtr Load(std::string_view name);

}  // namespace SpriteLibrary

/// Sprite fields in scene and template data: a name as SpriteLibrary::Load takes it, or null.
template <>
struct FieldCodec<SpritePtr> {
  static bool Read(const nlohmann::json& j, SpritePtr& out, LoadContext& ctx);
};

}  // namespace tv
