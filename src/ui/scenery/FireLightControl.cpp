/*
 * Start caches the light and picks a position in the noise field; Update samples the noise there
 * as time advances and maps it onto the intensity range.
 */
#include "ui/scenery/FireLightControl.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(FireLightControl, Component) {
  t.Field("minIntensity", &FireLightControl::minIntensity);
  t.Field("maxIntensity", &FireLightControl::maxIntensity);
}

void FireLightControl::Start() {
  fireLight = GetComponent<Light>();
  // A random first coordinate gives each fire its own flicker, so fires started together do not
  // pulse in step.
  randomValue = Random::Range(0.f, 65000.f);
}

void FireLightControl::Update() {
  Light* light = fireLight.get();
  if (!light) return;
  // glm's Perlin noise lies in about [-1, 1]: scaled to [0, 1], then clamped.
  const float n = std::clamp(glm::perlin(glm::vec2(randomValue, Time::time())) * 0.5f + 0.5f, 0.f, 1.f);
  // With 1.5 and 2.5 as the limits, n = 0.25 gives 1.75.
  light->intensity = minIntensity + (maxIntensity - minIntensity) * n;
}

}  // namespace tv
