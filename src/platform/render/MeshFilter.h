#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/Mesh.h"

namespace tv {

/// Holds the mesh a MeshRenderer of kind Mesh draws (trails build theirs at run time).
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

/// Meshes in data: the name of a shared shape ("Sphere", "Box", "Cylinder", ...), one shared copy per shape.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, LoadContext& ctx);
};

}  // namespace tv
