#pragma once
// Keeps its object (its root) alive across scene loads from its creation on.
#include "platform/core/Component.h"

namespace tv {

class DontDestroyOnLoad : public Component {
 public:
  void Awake() override;
};

}  // namespace tv
