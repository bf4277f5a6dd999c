#pragma once
// The root of one generated obstacle field ("Game/ObstaclesGenerator<Look>"). The field outlives the battle scene
// that made it; it is hidden in scenes that do not dress a battlefield and shown again by the next one that does.
#include <string>

#include "model/BackgroundTypes.h"
#include "platform/core/Component.h"

namespace tv {

class ObstacleGeneratorRoot : public Component {
 public:
  /// The look the field was generated for.
  BackgroundTypes BackgroundType = BackgroundTypes::Forest;
  /// Set in the template: this root registers itself as `Instance` when enabled.
  bool _isInstance = false;
  /// Pieces shown only while the player fights in the first-person soldier mode.
  Handle<GameObject> _elementsForFps;

  static inline Handle<ObstacleGeneratorRoot> Instance;

  /// Runs `ObstaclesGenerator::Init` on every active generator of this object and below.
  void Init();
  void EnableFpsElements();
  void DisableFpsElements();

  /// The kept field's object named "ObstaclesGenerator", shown or hidden; null when there is none.
  static GameObject* FindKept();

  void OnEnable() override;
  void Update() override;

 private:
  static inline Handle<GameObject> hidden_;  // the kept field while a scene without a battlefield is shown
  std::string seenScene_;                     // the scene load this root last looked at
  double seenLoad_ = -1.0;
};

}  // namespace tv
