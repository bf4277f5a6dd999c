#pragma once
// A stick figure whose "mesh" can be swapped: the figure variant (its hat and build) that a random-look component
// picks and a body copies from the living figure.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/render/MeshRenderer.h"

namespace tv {

/// One figure variant: what it wears on the head and how it is built (a scale on the figure's proportions).
struct SkinnedMesh {
  std::string name;
  FigureHat hat = FigureHat::None;
  glm::vec3 build{1.f};
  static void ReflectFields(StructFields<SkinnedMesh>& f);
};

/// Draws as a MeshRenderer of kind StickFigure, with `sharedMesh`'s hat and build when one is set.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  SkinnedMeshRenderer() { primitive = PrimitiveKind::StickFigure; }
  SkinnedMesh sharedMesh;
  bool hasMesh = false;
  void SetSharedMesh(const SkinnedMesh& m) {
    sharedMesh = m;
    hasMesh = true;
  }
  void Emit(RenderFrame& frame) const override;
};

}  // namespace tv
