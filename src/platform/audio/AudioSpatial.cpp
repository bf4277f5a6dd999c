/*
 * Turns positions into an inverse-distance gain and a left-right pan, then blends both with the
 * flat mix.
 */
#include "platform/audio/AudioSpatial.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tv {

AudioMix Spatialize(const glm::vec3& source, const glm::vec3& listener, const glm::vec3& listenerRight,
                    const AudioSpatialSettings& settings) {
  const float blend = std::isfinite(settings.spatialBlend) ? std::clamp(settings.spatialBlend, 0.0f, 1.0f) : 0.0f;
  if (blend == 0.0f) return {};
  const float minD = std::max(settings.minDistance, 1e-3f);
  const float maxD = std::max(settings.maxDistance, minD);
  const glm::vec3 offset = source - listener;
  const float distance = glm::length(offset);
  // With limits 1 and 500, a distance of 4 gives 0.25, and from 500 on the gain stays at 0.002.
  const float gain3d = minD / std::clamp(distance, minD, maxD);
  float pan3d = 0.0f;
  if (distance > 1e-4f && glm::length(listenerRight) > 1e-4f)
    pan3d = std::clamp(glm::dot(offset / distance, glm::normalize(listenerRight)), -1.0f, 1.0f);
  // At blend 0.5, a gain of 0.25 becomes 0.625.
  return {1.0f + (gain3d - 1.0f) * blend, pan3d * blend};
}

}  // namespace tv
