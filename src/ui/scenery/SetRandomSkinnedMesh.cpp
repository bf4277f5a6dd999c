/*
 * Start draws a random index and SetSkinnedMesh takes one from the caller; both store it in Index
 * and go through Apply, which does the checks and the swap.
 */
#include "ui/scenery/SetRandomSkinnedMesh.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(SetRandomSkinnedMesh, Component) {
  t.Field("_meshFilter", &SetRandomSkinnedMesh::_meshFilter);
  t.Field("_meshes", &SetRandomSkinnedMesh::_meshes);
  t.Field("_setRandomOnStart", &SetRandomSkinnedMesh::_setRandomOnStart);
  t.Method("SetSkinnedMesh", &SetRandomSkinnedMesh::SetSkinnedMesh);
}

void SetRandomSkinnedMesh::Start() {
  // With the flag off the figure keeps its mesh until SetSkinnedMesh is called; with it on, the
  // draw below replaces an earlier choice.
  if (!_setRandomOnStart) return;
  if (_meshes.empty()) {
    Debug::LogWarning("SetRandomSkinnedMesh '" + name() + "': no meshes");
    return;
  }
  Index = Random::Range(0, static_cast<int>(_meshes.size()));
  Apply();
}

void SetRandomSkinnedMesh::SetSkinnedMesh(int index) {
  Index = index;
  Apply();
}

void SetRandomSkinnedMesh::Apply() {
  SkinnedMeshRenderer* r = _meshFilter.get();
  // A missing renderer or an index outside the list leaves the current mesh in place.
  if (!r || Index < 0 || Index >= static_cast<int>(_meshes.size())) return;
  r->SetSharedMesh(_meshes[Index]);
}

}  // namespace tv
