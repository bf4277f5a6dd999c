#pragma once
#include "platform/core/Component.h"

namespace tv {

/// AudioListener: the ears, usually on the main camera; placed sources fall off and pan relative to the first
/// enabled one. `volume` is the master volume of every sound (0..1), kept for the whole engine's life.
class AudioListener : public Component {
 public:
  static inline float volume = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tv
