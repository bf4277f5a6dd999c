#pragma once
// ResourceBucketVisuals: a gold miner's bucket; its fill part moves and grows with the fill fraction.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace tv {

class ResourceBucketVisuals : public Component {
 public:
  Handle<Transform> _fill;
  glm::vec3 _scaleEmpty{1.f, 0.f, 1.f};
  glm::vec3 _scaleFull{1.f};
  glm::vec3 _posEmpty{0.f};
  glm::vec3 _posFull{0.f};
  void Start() override;
  /// `percent` (clamped to [0, 1]) from empty to full.
  void SetFillPercent(float percent);
};

}  // namespace tv
