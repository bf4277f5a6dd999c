/*
 * Draws one entry at start and sets it on the filter; an empty list logs a warning and leaves the
 * filter's mesh as it was.
 */
#include "ui/scenery/SetRandomMesh.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(SetRandomMesh, Component) {
  t.Field("_meshFilter", &SetRandomMesh::_meshFilter);
  t.Field("_meshes", &SetRandomMesh::_meshes);
}

void SetRandomMesh::Start() {
  if (_meshes.empty()) {
    Debug::LogWarning("SetRandomMesh '" + name() + "': no meshes");
    return;
  }
  // The size is an exclusive bound, so k is a valid index.
  const int k = Random::Range(0, static_cast<int>(_meshes.size()));
  if (MeshFilter* f = _meshFilter.get()) f->mesh = _meshes[k];
}

}  // namespace tv
