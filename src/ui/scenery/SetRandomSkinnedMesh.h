#pragma once
// Gives its figure one random variant of `_meshes` when it starts; a unit's body copies the living unit's choice
// through SetSkinnedMesh.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace tv {

class SetRandomSkinnedMesh : public Component {
 public:
  Handle<SkinnedMeshRenderer> _meshFilter;
  std::vector<SkinnedMesh> _meshes;
  bool _setRandomOnStart = true;
  /// The chosen entry of `_meshes`.
  int Index = 0;

  void Start() override;
  void SetSkinnedMesh(int index);

 private:
  void Apply();
};

}  // namespace tv
