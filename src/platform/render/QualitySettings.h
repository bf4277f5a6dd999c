#pragma once
#include <string>
#include <vector>

namespace tv {

enum class ShadowQuality { Disable, HardOnly, All };
/// How shadow cascades are fitted: close to the view (sharper) or stable as the camera moves.
enum class ShadowProjection { CloseFit, StableFit };

/// The engine's quality levels and display settings that the settings menu stores. The renderer draws the same
/// picture at every level (no shadows, no anti-aliasing); the values are kept and read back. Main thread only.
struct QualitySettings {
  /// "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  /// Picks a level and its shadow settings; an index outside names() is clamped.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  static inline ShadowQuality shadows = ShadowQuality::All;
  static inline float shadowDistance = 70.0f;
  static inline int shadowCascades = 2;
  static inline int antiAliasing = 0;
  static inline int vSyncCount = 1;
  /// Texture size limit: 0 full size, 1 half, ...
  static inline int masterTextureLimit = 0;
  static inline int anisotropicFiltering = 1;
  /// Bones per skinned vertex: 1, 2 or 4.
  static inline int blendWeights = 4;
  static inline ShadowProjection shadowProjection = ShadowProjection::StableFit;

  /// Level 3 ("High") and its settings.
  static void Reset();
};

}  // namespace tv
