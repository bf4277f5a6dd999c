#pragma once
// Stand-in for the battle camera's pinch zoom until it is built; the controller only switches it on and off.
#include "platform/core/Component.h"

namespace tv {

class PinchZoom : public Component {
 public:
  static inline Handle<PinchZoom> Instance;
};

}  // namespace tv
