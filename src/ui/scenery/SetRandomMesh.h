#pragma once
// Gives its mesh holder a random mesh of `_meshes` when it starts.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace tv {

class SetRandomMesh : public Component {
 public:
  Handle<MeshFilter> _meshFilter;
  std::vector<std::shared_ptr<Mesh>> _meshes;
  void Start() override;
};

}  // namespace tv
