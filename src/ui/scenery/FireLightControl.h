#pragma once
// Flickers its light between `minIntensity` and `maxIntensity` by Perlin noise over the game clock.
#include "platform/core/Component.h"
#include "platform/render/Light.h"

namespace tv {

class FireLightControl : public Component {
 public:
  float minIntensity = 1.5f;
  float maxIntensity = 2.5f;
  float randomValue = 0.f;
  Handle<Light> fireLight;
  void Start() override;
  void Update() override;
};

}  // namespace tv
