/*
 * Start (by a random draw) and SetMaterial (by a given index) both store Index and leave the range
 * check and the assignment to Apply.
 */
#include "ui/scenery/SetRandomMaterial.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(SetRandomMaterial, Component) {
  t.Field("_meshRenderers", &SetRandomMaterial::_meshRenderers);
  t.Field("_materialsToSet", &SetRandomMaterial::_materialsToSet);
  t.Field("_setRandomOnStart", &SetRandomMaterial::_setRandomOnStart);
  t.Method("SetMaterial", &SetRandomMaterial::SetMaterial);
}

void SetRandomMaterial::Start() {
  if (!_setRandomOnStart) return;
  if (_materialsToSet.empty()) {
    Debug::LogWarning("SetRandomMaterial '" + name() + "': no materials");
    return;
  }
  Index = Random::Range(0, static_cast<int>(_materialsToSet.size()));
  Apply();
}

// A call made before Start is overwritten by the random draw unless `_setRandomOnStart` is off.
// Index keeps the given value even when Apply rejects it.
void SetRandomMaterial::SetMaterial(int index) {
  Index = index;
  Apply();
}

void SetRandomMaterial::Apply() {
  // An index out of range or an empty entry leaves the renderers with the material they have.
  if (Index < 0 || Index >= static_cast<int>(_materialsToSet.size()) || !_materialsToSet[Index]) return;
  for (const Handle<Renderer>& r : _meshRenderers)
    if (Renderer* renderer = r.get()) renderer->SetMaterial(_materialsToSet[Index]);
}

}  // namespace tv
