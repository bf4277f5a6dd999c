#pragma once
// AnimatorCanvasFade: gives an animator's states a look on a UI cover or panel: each listed state fades the
// object's CanvasGroup from one opacity to another over the state's length. A state fading to 0 lets the pointer
// through; any other blocks it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class AnimatorCanvasFade : public Component {
 public:
  struct StateAlpha {
    std::string state;
    /// Opacity at the state's start; below 0: whatever the group shows when the state begins.
    float from = -1.f;
    /// Opacity at the state's end.
    float to = 1.f;
    static void ReflectFields(StructFields<StateAlpha>& f);
  };
  std::vector<StateAlpha> states;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::string playing_;
  float startAlpha_ = 0.f;
  float lastTime_ = 0.f;
};

}  // namespace tv
