#pragma once
// Plays one random tree-break sound when its object (a felled tree) starts.
#include "platform/core/Component.h"

namespace tv {

class PlayDestroyedTreeSound : public Component {
 public:
  void Start() override;
};

}  // namespace tv
