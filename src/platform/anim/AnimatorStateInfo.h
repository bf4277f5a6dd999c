#pragma once
#include <string_view>

namespace tv {

/// What an animator layer plays now. `name` points into the controller, which outlives every animator using it.
struct AnimatorStateInfo {
  std::string_view name;        ///< state name; empty when the layer does not exist
  float normalizedTime = 0.0f;  ///< passes so far: the integer part counts completed passes, the fraction the point
                                ///< in the current one (a state that plays once keeps growing past 1 when it is done)
  float length = 0.0f;          ///< seconds of one pass at speed 1
  float speed = 1.0f;           ///< the state's own speed multiplier
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

/// What the renderer draws for one animated layer: a named pose at a phase, possibly fading in from another.
struct AnimationPose {
  std::string_view state;      ///< pose name (state or clip); empty: nothing plays, draw the rest pose
  float phase = 0.0f;          ///< 0..1 within the pose's cycle
  std::string_view fromState;  ///< pose being faded out, empty when none
  float fromPhase = 0.0f;
  float blend = 1.0f;          ///< weight of `state`, 0..1 (1 - blend is the weight of `fromState`)
};

}  // namespace tv
