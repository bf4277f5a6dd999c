#pragma once
// Meshes by name for data: the few shapes templates hang on figures that the shared primitives do not cover (a
// blade and its bloody twin), made in code once and shared.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveKind.h"

namespace tv {

namespace MeshLibrary {

/// "Blade": a sword blade along +Y from a short hilt, 1.2 long, white (the material colours it); "BladeBloody": the
/// same blade with its upper two thirds red; the name of a shared shape ("Sphere", "Box", ...) gives that shape as
/// a mesh. Null (logged once) for any other name.
std::shared_ptr<Mesh> Load(std::string_view name);
/// The shared shape `mesh` was loaded as ("Sphere" gives Sphere), so that it can be drawn with the instanced solids;
/// nullopt for any other mesh.
std::optional<PrimitiveKind> ShapeOf(const Mesh* mesh);

}  // namespace MeshLibrary

/// Mesh fields in scene and template data: a name as MeshLibrary::Load takes it, or null.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx);
};

}  // namespace tv
