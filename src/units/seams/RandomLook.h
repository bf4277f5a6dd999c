#pragma once
// Stand-ins for the random-look components until the scenery components are built: each keeps the chosen `Index`
// (drawn at start when `_setRandomOnStart`) and applies it to its renderer; a dead unit's body copies the living
// unit's choice through SetMaterial / SetSkinnedMesh.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace tv {

class Renderer;

class SetRandomMaterial : public Component {
 public:
  std::vector<Handle<Renderer>> _meshRenderers;
  std::vector<MaterialPtr> _materialsToSet;
  bool _setRandomOnStart = true;
  int Index = 0;
  void Start() override;
  void SetMaterial(int index);

 private:
  void Apply();
};

class SetRandomSkinnedMesh : public Component {
 public:
  /// The stick figures have no meshes to swap; the index is kept for the body to copy.
  bool _setRandomOnStart = true;
  int _meshCount = 1;
  int Index = 0;
  void Start() override;
  void SetSkinnedMesh(int index) { Index = index; }
};

}  // namespace tv
