#pragma once
// A call by method name at a point of a clip, shared by animator states and legacy clips.
#include <string>
#include <variant>

namespace tv {

/// The optional argument an event hands to its method: none, bool, int, float or text.
using AnimationEventArg = std::variant<std::monostate, bool, int, float, std::string>;

struct AnimationEvent {
  float normalizedTime = 0.0f;  ///< point of the clip, 0..1; due once in every pass of a looping clip
  std::string method;           ///< method name looked up on the components of the animated object
  AnimationEventArg arg;        ///< handed to the method when it takes one argument
};

}  // namespace tv
