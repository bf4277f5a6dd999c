#pragma once
#include <glm/vec3.hpp>

#include "platform/render/PrimitiveKind.h"
#include "platform/render/Renderer.h"
#include "platform/render/StickFigurePose.h"

namespace tv {

/// Draws its object as one of the shared shapes (scaled by `size` on top of the transform), as a stick figure
/// posed by the animator on its object (or a parent), or as its MeshFilter's mesh.
class MeshRenderer : public Renderer {
 public:
  PrimitiveKind primitive = PrimitiveKind::Box;
  glm::vec3 size{1.0f};
  /// Stick figures: what the figure holds, drawn in `weaponColor`.
  FigureWeapon weapon = FigureWeapon::None;
  /// Stick figures: what they wear on the head, in `weaponColor`.
  FigureHat hat = FigureHat::None;
  glm::vec4 weaponColor{0.25f, 0.25f, 0.28f, 1.0f};

  void Emit(RenderFrame& frame) const override;

 private:
  /// One instance of a shared solid kind, placed by `model`, in the material's colour.
  void EmitSolid(RenderFrame& frame, PrimitiveKind kind, const glm::mat4& model) const;
};

/// Primitive kinds in data: a name ("Box", "Cube", "Sphere", "StickFigure", ...) or its number.
template <>
struct FieldCodec<PrimitiveKind> {
  static bool Read(const nlohmann::json& j, PrimitiveKind& out, LoadContext& ctx);
};

}  // namespace tv
