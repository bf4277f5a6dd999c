#pragma once
// Stand-in for the obstacle generator until the battlefield look is built.
#include "platform/core/Component.h"

namespace tv {

class ObstacleGeneratorRoot : public Component {
 public:
  static inline Handle<ObstacleGeneratorRoot> Instance;
  void EnableFpsElements() {}
  void DisableFpsElements() {}
};

}  // namespace tv
