#pragma once
// OutroScene: the timer of one outro scene: a fade cover after _startFadeTime, the next scene after
// _startNextSceneTime (game clock).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class OutroScene : public Component {
 public:
  /// A fade cover; may be absent.
  Handle<GameObject> _fade;
  float _startFadeTime = 2.5f;
  float _startNextSceneTime = 7.f;
  std::string _nextSceneName = "Outro1";

  // ---- delayed calls, by name ----------------------------------------------------------------------------------
  /// Shows the fade cover, if any.
  void StartFade();
  /// Loads _nextSceneName.
  void LoadNextScene();

 protected:
  void Start() override;
};

}  // namespace tv
