#pragma once
// The shared, immutable description of an animator: parameters, layers of states, transitions and events.
// Loaded from a JSON asset (assets/anim/<name>.json) and shared by every animator that uses it.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace tv {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// How a transition condition compares its parameter. If/IfNot test a bool (If also a set trigger, which the
/// transition then consumes); Greater/Less/Equals/NotEqual compare an int or float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;  ///< `Transition::from` of a transition that may leave any state

  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  ///< start value (bool and trigger: non-zero is true; int: truncated)
  };
  struct Condition {
    int parameter = 0;  ///< index into parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = kAnyState;  ///< state index in the layer, or kAnyState
    int to = 0;            ///< state index in the layer
    std::vector<Condition> conditions;  ///< all must hold; none means "exit time only"
    bool hasExitTime = false;  ///< also wait until the source state reaches exitTime
    float exitTime = 1.0f;     ///< normalized; below 1 in a looping state it is due once per pass
    float duration = 0.0f;     ///< seconds of cross-fade shown in the pose; the state switch itself is immediate
    float offset = 0.0f;       ///< normalized time the destination starts at
    bool canTransitionToSelf = false;  ///< an Any-state transition may restart its destination while it plays
  };
  struct State {
    std::string name;
    float length = 1.0f;  ///< seconds of one pass at speed 1, > 0
    bool loop = true;
    float speed = 1.0f;   ///< multiplies the animator's speed, >= 0
    std::vector<AnimationEvent> events;  ///< sorted by normalizedTime
  };
  struct Layer {
    std::string name;
    std::vector<State> states;  ///< at least one
    int defaultState = 0;
    std::vector<Transition> transitions;  ///< checked Any-state ones first, then the current state's, in file order
  };

  /// Reads a controller. Problems in single entries are reported and the entry skipped; a file without any usable
  /// state yields null. Messages are "<source>: <JSON location>: <problem>".
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc, std::string source,
                                                            std::vector<std::string>& errors);

  /// Asset path it was loaded from ("anim/Infantry"), for messages.
  const std::string& source() const { return source_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  /// Parameter index by exact name, or -1.
  int FindParameter(std::string_view name) const;
  /// State index in `layer` by exact name, or -1 (also for a layer out of range).
  int FindState(int layer, std::string_view name) const;

 private:
  std::string source_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace tv
