/*
 * Draws a random look at start, or takes one from outside. Materials go through Apply, which puts
 * the chosen one on the listed renderers; the mesh variant merely stores its number for others to
 * read.
 */
#include "units/seams/RandomLook.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/render/Renderer.h"

namespace tv {

TV_COMPONENT(SetRandomMaterial, Component) {
  t.Field("_meshRenderers", &SetRandomMaterial::_meshRenderers);
  t.Field("_materialsToSet", &SetRandomMaterial::_materialsToSet);
  t.Field("_setRandomOnStart", &SetRandomMaterial::_setRandomOnStart);
  t.Method("SetMaterial", &SetRandomMaterial::SetMaterial);
}

TV_COMPONENT(SetRandomSkinnedMesh, Component) {
  t.Field("_setRandomOnStart", &SetRandomSkinnedMesh::_setRandomOnStart);
  t.Field("_meshCount", &SetRandomSkinnedMesh::_meshCount);
  t.Method("SetSkinnedMesh", &SetRandomSkinnedMesh::SetSkinnedMesh);
}

void SetRandomMaterial::Start() {
  if (!_setRandomOnStart) return;
  Index = Random::Range(0, static_cast<int>(_materialsToSet.size()));
  Apply();
}

void SetRandomMaterial::SetMaterial(int index) {
  Index = index;
  Apply();
}

void SetRandomMaterial::Apply() {
  // An index outside the list, which covers an empty list, or a null material leaves the renderers
  // as they are, though Index keeps the new value.
  if (Index < 0 || Index >= static_cast<int>(_materialsToSet.size()) || !_materialsToSet[Index]) return;
  for (const Handle<Renderer>& r : _meshRenderers)
    if (Renderer* renderer = r.get()) renderer->SetMaterial(_materialsToSet[Index]);
}

void SetRandomSkinnedMesh::Start() {
  if (_setRandomOnStart) Index = Random::Range(0, _meshCount);
}

}  // namespace tv
