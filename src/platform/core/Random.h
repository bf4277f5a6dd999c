#pragma once
// The game's one seeded random generator, and a scripted source for tests.
#include <cstdint>
#include <deque>
#include <initializer_list>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tv {

/// One process-wide generator (mt19937). Its raw output is mapped to ranges by our own integer and IEEE arithmetic,
/// so a seed gives the same sequence on every compiler and standard library. Main thread only.
/// Until InitState is called the generator runs from mt19937's default seed.
struct Random {
  /// Restarts the sequence; the same seed always gives the same draws.
  static void InitState(uint32_t seed);
  /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [minInclusive, maxInclusive], both ends reachable; the bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
  /// Uniform float in [0, 1], both ends reachable.
  static float value();
  /// Uniform point in the disc of radius 1 (boundary included). Never scripted.
  static glm::vec2 insideUnitCircle();
  /// Uniform point in the ball of radius 1 (boundary included). Never scripted.
  static glm::vec3 insideUnitSphere();
  /// Uniform direction of length 1. Never scripted.
  static glm::vec3 onUnitSphere();
};

/// Test hook: while alive, Random::Range(int, int) returns the queued ints and Random::Range(float, float) and
/// Random::value() the queued floats, in order; an empty queue falls back to the generator (which the script does
/// not advance). A queued value outside the range asked for is a test bug and aborts with a message. Scripts nest:
/// destruction restores the enclosing script (or none). Create and destroy on the main thread, innermost first.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::initializer_list<int> ints = {}, std::initializer_list<float> floats = {});
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  void PushInt(int v) { ints_.push_back(v); }
  void PushFloat(float v) { floats_.push_back(v); }
  /// Queued values not yet drawn.
  int intsLeft() const { return static_cast<int>(ints_.size()); }
  int floatsLeft() const { return static_cast<int>(floats_.size()); }

 private:
  friend struct Random;
  std::deque<int> ints_;
  std::deque<float> floats_;
  ScriptedRandom* outer_ = nullptr;
};

}  // namespace tv
