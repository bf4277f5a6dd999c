#pragma once
// Distance fall-off and stereo pan of a source relative to the listener.
#include <glm/vec3.hpp>

#include "platform/audio/AudioPlayer.h"

namespace tv {

/// How a source is placed in space. `spatialBlend` 0 = flat (no fall-off, centred), 1 = fully placed.
struct AudioSpatialSettings {
  float spatialBlend = 0.0f;  ///< 0..1
  float minDistance = 1.0f;   ///< full volume up to here, > 0
  float maxDistance = 500.0f; ///< the fall-off stops here
};

/// Gain = minDistance / distance between the two distances (an inverse fall-off), pan from the source's side along
/// the listener's right axis; both blended with the flat mix by spatialBlend.
AudioMix Spatialize(const glm::vec3& source, const glm::vec3& listener, const glm::vec3& listenerRight,
                    const AudioSpatialSettings& settings);

}  // namespace tv
