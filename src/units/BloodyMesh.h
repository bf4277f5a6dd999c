#pragma once
// BloodyMesh: a melee weapon's look that turns bloody. It shows the clean mesh from start and the bloody twin once
// its unit has struck (the attack animation's event calls SetBloody from the second swing on).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace tv {

class MeshFilter;

class BloodyMesh : public Component {
 public:
  Handle<MeshFilter> _meshFilter;
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Mesh> _meshBloody;

  void SetBloody();

 protected:
  void Start() override;
};

}  // namespace tv
