#pragma once
// Gives its renderers one random material of `_materialsToSet` when it starts; a unit's body copies the living
// unit's choice through SetMaterial.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace tv {

class SetRandomMaterial : public Component {
 public:
  std::vector<Handle<Renderer>> _meshRenderers;
  std::vector<MaterialPtr> _materialsToSet;
  bool _setRandomOnStart = true;
  /// The chosen entry of `_materialsToSet`.
  int Index = 0;

  void Start() override;
  void SetMaterial(int index);

 private:
  void Apply();
};

}  // namespace tv
