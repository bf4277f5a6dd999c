/*
 * Lets the base renderer add its figure to the frame, then puts the chosen mesh's hat and build on
 * that entry.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Reflection.h"

namespace tv {

void SkinnedMesh::ReflectFields(StructFields<SkinnedMesh>& f) {
  f.Field("name", &SkinnedMesh::name);
  f.Field("hat", &SkinnedMesh::hat);
  f.Field("build", &SkinnedMesh::build);
}

void SkinnedMeshRenderer::Emit(RenderFrame& frame) const {
  const std::size_t before = frame.figures.size();
  MeshRenderer::Emit(frame);
  // Unless exactly one figure was added, back() may belong to another object.
  if (!hasMesh || frame.figures.size() != before + 1) return;
  FigureInstance& f = frame.figures.back();
  f.hat = sharedMesh.hat;
  // glm::scale multiplies on the right, so the build stretches the figure along its own axes,
  // before the object's transform.
  f.model = glm::scale(f.model, sharedMesh.build);
}

TV_COMPONENT(SkinnedMeshRenderer, MeshRenderer) { t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh); }

}  // namespace tv
