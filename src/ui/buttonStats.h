#pragma once
// buttonStats: the part of a castle-battle unit button that carries its build-queue marker and count, which the
// unit-placement manager shows and writes. Its "Stats" child starts hidden.
#include "platform/core/Component.h"

namespace tv {

class Text;

class buttonStats : public Component {
 public:
  /// The child named "Stats", found and hidden at start.
  Handle<GameObject> stats;
  Handle<GameObject> BuildQueueVisuals;
  Handle<Text> BuildQueueText;

 protected:
  void Start() override;
};

}  // namespace tv
