#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

namespace tv {

/// A light shining along its object's forward (directional, spot) or from its position (point, spot).
/// The renderer uses the first four enabled lights, directional ones first; shadows are not drawn.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  /// Point and spot: reach in world units.
  float range = 10.0f;
  /// Spot: full cone angle, degrees.
  float spotAngle = 30.0f;

  FrameLight ToFrameLight() const;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tv
