/*
 * Keeps the chosen quality level and derives the shadow and anti-aliasing values from it. The
 * remaining settings are changed here only by Reset.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace tv {
namespace {
int level = 3;
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return kNames;
}

int QualitySettings::GetQualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  level = std::clamp(index, 0, static_cast<int>(names().size()) - 1);
  shadows = level == 0 ? ShadowQuality::Disable : level < 3 ? ShadowQuality::HardOnly : ShadowQuality::All;
  // Level 0 gives 15, level 5 gives 15 + 25 * 5 = 140.
  shadowDistance = 15.0f + 25.0f * level;
  shadowCascades = level < 3 ? 1 : level < 5 ? 2 : 4;
  if (applyExpensiveChanges) antiAliasing = level < 3 ? 0 : level < 5 ? 2 : 4;
}

void QualitySettings::Reset() {
  SetQualityLevel(3);
  // Has to follow SetQualityLevel, whose default argument applies the expensive part and sets
  // antiAliasing to 2 for level 3.
  antiAliasing = 0;
  vSyncCount = 1;
  masterTextureLimit = 0;
  anisotropicFiltering = 1;
  blendWeights = 4;
  shadowProjection = ShadowProjection::StableFit;
}

}  // namespace tv
