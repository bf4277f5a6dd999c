#pragma once
// The battle's sound bank. For now only what the formation battle calls; the sounds issue fills in the rest.
#include "platform/core/Component.h"

namespace tv {

class GameSounds : public Component {
 public:
  /// The sound bank of the current battle scene, or null.
  static inline Handle<GameSounds> Instance;
  void PlayVictorySound() {}
};

}  // namespace tv
