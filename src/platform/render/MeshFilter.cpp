#include "platform/render/MeshFilter.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/core/Reflection.h"
#include "platform/render/PrimitiveMeshes.h"

namespace tv {

TV_COMPONENT(MeshFilter, Component) { t.Field("mesh", &MeshFilter::mesh); }

bool FieldCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
  static std::array<std::shared_ptr<Mesh>, kSolidKindCount> shared;
  const auto kind = j.is_string() ? PrimitiveKindFromName(j.get<std::string>()) : std::nullopt;
  if (!kind || static_cast<std::size_t>(*kind) >= kSolidKindCount) {
    ctx.Error("a mesh is the name of a shared shape such as \"Sphere\"");
    return false;
  }
  std::shared_ptr<Mesh>& m = shared[static_cast<std::size_t>(*kind)];
  if (!m) m = std::make_shared<Mesh>(PrimitiveMeshes::Get(*kind));
  out = m;
  return true;
}

}  // namespace tv
