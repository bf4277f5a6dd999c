#pragma once
// TutorialArrowFirstMission: on the map, an arrow at the first mission until the player presses a mission or pans
// the map camera more than 10 units away; either ends the map tutorial for good.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class TutorialArrowFirstMission : public Component {
 public:
  /// The main camera's position when the arrow started.
  glm::vec3 _cameraStartPos{0.f};
  /// A pan farther than this (world units) dismisses the arrow.
  static constexpr float kMaxCameraMove = 10.f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void SetActiveFalse();
  uint64_t subscription_ = 0;
};

}  // namespace tv
