#pragma once
// Places one random cliff piece under its object when it starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class CreateCliffsPrefab : public Component {
 public:
  std::vector<Prefab> _prefabs;
  void Start() override;
};

}  // namespace tv
