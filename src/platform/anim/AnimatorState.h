#pragma once
// The run-time side of one animator: parameter values and, per layer, the current state and its normalized time.
// Pure logic with no engine dependency; the Animator component owns one and feeds it the frame time.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"

namespace tv {

/// One event that came due during an advance. `event` lives in the controller.
struct FiredAnimationEvent {
  int layer = 0;
  const AnimationEvent* event = nullptr;
};

class AnimatorState {
 public:
  /// `Play` with this time keeps a state that already plays where it is, and starts any other from its beginning.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  /// Upper bound of the calls one event makes in one advance (a tiny looping clip under a huge step).
  static constexpr int kMaxFiresPerEvent = 64;

  /// Every layer starts in its default state at time 0 with the parameters at their defaults. `controller` must be set.
  explicit AnimatorState(std::shared_ptr<const AnimatorController> controller);

  const AnimatorController& controller() const { return *controller_; }
  int layerCount() const { return static_cast<int>(layers_.size()); }

  /// Parameter access by name. A setter returns false (and changes nothing) when the parameter is missing or of
  /// another type; a getter then returns nullopt. Trigger parameters are set by SetTrigger and stay set until a
  /// transition consumes them or ResetTrigger clears them.
  bool SetBool(std::string_view name, bool value);
  bool SetInteger(std::string_view name, int value);
  bool SetFloat(std::string_view name, float value);
  bool SetTrigger(std::string_view name);
  bool ResetTrigger(std::string_view name);
  std::optional<bool> GetBool(std::string_view name) const;
  std::optional<int> GetInteger(std::string_view name) const;
  std::optional<float> GetFloat(std::string_view name) const;

  /// Switches to `state` at once (no cross-fade) on `layer`, or on the first layer holding it when layer < 0.
  /// `normalizedTime` is where it starts (kKeepTime: see above). Returns false when no such state exists.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  /// Like Play from the start, but the pose fades over `durationSeconds` from the state that was playing.
  bool CrossFade(std::string_view state, float durationSeconds, int layer = -1);

  /// Advances every layer by `dt` seconds (already scaled by the animator's speed; negative counts as 0), takes at
  /// most one transition per layer, and appends the events that came due, in time order per layer.
  void Advance(float dt, std::vector<FiredAnimationEvent>& fired);

  /// Current state of `layer`; an empty info for a layer out of range.
  AnimatorStateInfo CurrentStateInfo(int layer) const;
  /// Pose of `layer` for drawing; empty for a layer out of range.
  AnimationPose Pose(int layer) const;
  /// True while the pose of `layer` still fades from the previous state.
  bool IsInTransition(int layer) const;

 private:
  struct LayerRun {
    int state = 0;
    double time = 0.0;  // unwrapped normalized time
    int fromState = -1;
    double fromTime = 0.0;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
  };

  int ParamIndex(std::string_view name, AnimatorParameterType type) const;
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  std::optional<double> DuePoint(const AnimatorController::Transition& t, const AnimatorController::State& s,
                                 double from, double to) const;
  void SwitchTo(LayerRun& run, int state, double time, float fadeSeconds);
  void CollectEvents(int layer, const AnimatorController::State& s, double from, double to,
                     std::vector<FiredAnimationEvent>& fired);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;  // per parameter; bool and trigger as 0 or 1
  std::vector<LayerRun> layers_;
  std::vector<std::pair<double, int>> scratch_;
  std::vector<double> times_;
};

}  // namespace tv
