#pragma once
// Shows the first k + 1 parts of a building path, k random: never none, at most all.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class BuildingPath : public Component {
 public:
  std::vector<Handle<GameObject>> _pathParts;
  void Start() override;
};

}  // namespace tv
