#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/Mesh.h"

namespace tv {

/// Holds the mesh a MeshRenderer of kind Mesh draws (trails build theirs at run time).
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace tv
