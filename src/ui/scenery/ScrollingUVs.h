#pragma once
// Scrolls a texture of its renderer's own material by `uvAnimationRate` per second (tank treads, water).
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

namespace tv::scrollinguvs {

class ScrollingUVs : public Component {
 public:
  int materialIndex = 0;
  glm::vec2 uvAnimationRate{1.f, 0.f};
  std::string textureName = "_MainTex";
  glm::vec2 uvOffset{0.f};
  void Start() override;
  void LateUpdate() override;

 private:
  Handle<Renderer> renderer_;
};

}  // namespace tv::scrollinguvs
