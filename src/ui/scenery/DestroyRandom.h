#pragma once
// Removes about half of the objects that start, together with their `_additional` companions.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class DestroyRandom : public Component {
 public:
  std::vector<Handle<GameObject>> _additional;
  void Start() override;
};

}  // namespace tv
