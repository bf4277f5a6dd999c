/*
 * Swaps the mesh on a referenced filter between two shared meshes; when the filter reference
 * yields null, either swap does nothing, and nothing here switches back to clean.
 */
#include "units/BloodyMesh.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshLibrary.h"

namespace tv {

TV_COMPONENT(BloodyMesh, Component) {
  t.Field("_meshFilter", &BloodyMesh::_meshFilter);
  t.Field("_mesh", &BloodyMesh::_mesh);
  t.Field("_meshBloody", &BloodyMesh::_meshBloody);
  t.Method("SetBloody", &BloodyMesh::SetBloody);
}

void BloodyMesh::Start() {
  if (MeshFilter* f = _meshFilter.get()) f->mesh = _mesh;
}

void BloodyMesh::SetBloody() {
  if (MeshFilter* f = _meshFilter.get()) f->mesh = _meshBloody;
}

}  // namespace tv
