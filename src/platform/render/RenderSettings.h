#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "platform/render/RenderFrame.h"

namespace tv {

class Material;

/// The scene's lighting and fog, as the game sets them (brightness slider, battlefield look). Process-wide;
/// a fresh engine resets them. Main thread only.
struct RenderSettings {
  static inline glm::vec4 ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  /// Multiplies ambientLight; 0..8.
  static inline float ambientIntensity = 1.0f;
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::ExponentialSquared;
  static inline glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// Exponential modes, per world unit.
  static inline float fogDensity = 0.01f;
  /// Linear mode: where fog starts and where it is complete, world units from the camera.
  static inline float fogStartDistance = 0.0f;
  static inline float fogEndDistance = 300.0f;
  /// What a camera that clears to its skybox shows (the game has no sky material of its own).
  static inline glm::vec4 skyColor{0.55f, 0.7f, 0.9f, 1.0f};
  /// The sky material: when set, a camera that clears to its skybox takes the material's main colour.
  static inline std::shared_ptr<Material> skybox;

  /// Back to the defaults above.
  static void Reset();
  /// "Linear", "Exponential" or "ExponentialSquared", as logged by the battlefield look.
  static const char* FogModeName(FogMode mode);
};

}  // namespace tv
