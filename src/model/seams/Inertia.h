#pragma once
// Stand-in for the battle camera's drag component until it is built; the controller only switches it on and off.
#include "platform/core/Component.h"

namespace tv {

class Inertia : public Component {
 public:
  static inline Handle<Inertia> Instance;
};

}  // namespace tv
