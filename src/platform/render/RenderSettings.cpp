/*
 * Restores the process-wide lighting and fog values and names the fog modes.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/Material.h"

namespace tv {

// These values repeat the initialisers in the header, so a changed default has to be edited in
// both places.
void RenderSettings::Reset() {
  ambientLight = {0.21f, 0.23f, 0.26f, 1.0f};
  ambientIntensity = 1.0f;
  fog = false;
  fogMode = FogMode::ExponentialSquared;
  fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
  skyColor = {0.55f, 0.7f, 0.9f, 1.0f};
  skybox.reset();
}

const char* RenderSettings::FogModeName(FogMode mode) {
  switch (mode) {
    case FogMode::Linear: return "Linear";
    case FogMode::Exponential: return "Exponential";
    case FogMode::ExponentialSquared: return "ExponentialSquared";
  }
  // Reached only by a value outside the enum, such as one cast from 0.
  return "ExponentialSquared";
}

}  // namespace tv
