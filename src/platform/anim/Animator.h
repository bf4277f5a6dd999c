#pragma once
// Animator: plays an animator controller on its object. Parameters drive the transitions; the state and its
// normalized time drive the pose the renderer draws; events call methods by name on this object's components.
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimAssets.h"
#include "platform/anim/AnimatorState.h"
#include "platform/core/Component.h"

namespace tv {

class Animator : public Component {
 public:
  /// The controller (data: its asset path, "anim/Infantry"). Changing it restarts every layer in its default state.
  AnimatorControllerPtr controller;
  /// Playback speed multiplier, >= 0 (negative counts as 0).
  float speed = 1.0f;
  /// Run on unscaled time (menus that animate while the game is paused).
  bool unscaledTime = false;

  /// Parameter setters and getters by name. A missing parameter (or one of another type) changes nothing and reads
  /// as false/0; it is logged once per animator and name.
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name);
  int GetInteger(std::string_view name);
  float GetFloat(std::string_view name);

  /// Plays `stateName` at once on `layer` (-1: the first layer that has it) from `normalizedTime` (the default keeps
  /// a state that already plays and starts any other from its beginning). An unknown state is logged once.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  /// Starts `stateName` from its beginning, fading the pose over `durationSeconds`.
  void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1);

  /// The state playing on `layer`; empty when there is no controller or no such layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const;
  bool hasController() const { return controller != nullptr; }

  /// What the renderer draws for `layer`.
  AnimationPose pose(int layer = 0) const;

  /// Called by AnimSystem once per frame with the frame's scaled and unscaled deltas.
  void Tick(float scaledDt, float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AnimatorState* State() const;
  void Missing(std::string_view what, std::string_view name);

  mutable std::unique_ptr<AnimatorState> state_;
  mutable AnimatorControllerPtr builtFrom_;
  std::set<std::string, std::less<>> reported_;
  std::vector<FiredAnimationEvent> fired_;
};

}  // namespace tv
