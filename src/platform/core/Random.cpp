#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tv {
namespace {

struct RandomState {
  std::mt19937 engine;  // default-seeded until InitState
  ScriptedRandom* script = nullptr;
};

RandomState& State() {
  static RandomState state;
  return state;
}

uint32_t NextBits() { return static_cast<uint32_t>(State().engine()); }

// [0, 1] from 32 raw bits. Division in double is exactly rounded, so every platform agrees; both ends occur.
double NextUnit() { return static_cast<double>(NextBits()) / 4294967295.0; }

// [-1, 1] per axis, for the rejection samplers below (no libm, so no platform differences).
float NextSigned() { return static_cast<float>(NextUnit() * 2.0 - 1.0); }

[[noreturn]] void ScriptFault(const char* what, double v, double lo, double hi) {
  std::fprintf(stderr, "ScriptedRandom: queued %s %g is outside the range [%g, %g] asked for\n", what, v, lo, hi);
  std::abort();
}

}  // namespace

void Random::InitState(uint32_t seed) { State().engine.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (ScriptedRandom* s = State().script; s && !s->ints_.empty()) {
    const int v = s->ints_.front();
    s->ints_.pop_front();
    // An empty range still answers its lower bound, as the unscripted path does.
    const bool ok = maxExclusive <= minInclusive ? v == minInclusive : (v >= minInclusive && v < maxExclusive);
    if (!ok) ScriptFault("int", v, minInclusive, maxExclusive - 1);
    return v;
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  // Span fits 32 bits even for [INT_MIN, INT_MAX). Rejecting the low remainder keeps the modulo unbiased.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(bits % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float lo = std::min(minInclusive, maxInclusive);
  const float hi = std::max(minInclusive, maxInclusive);
  if (ScriptedRandom* s = State().script; s && !s->floats_.empty()) {
    const float v = s->floats_.front();
    s->floats_.pop_front();
    if (!(v >= lo && v <= hi)) ScriptFault("float", v, lo, hi);
    return v;
  }
  const double t = NextUnit();
  const double v = static_cast<double>(minInclusive) + (static_cast<double>(maxInclusive) - minInclusive) * t;
  return std::clamp(static_cast<float>(v), lo, hi);
}

float Random::value() { return Range(0.f, 1.f); }

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(NextSigned(), NextSigned());
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(NextSigned(), NextSigned(), NextSigned());
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    const glm::vec3 p(NextSigned(), NextSigned(), NextSigned());
    const float len2 = p.x * p.x + p.y * p.y + p.z * p.z;
    // Points near the centre have too little precision to give a fair direction.
    if (len2 <= 1.f && len2 > 1e-4f) return p / std::sqrt(len2);
  }
}

ScriptedRandom::ScriptedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats)
    : ints_(ints), floats_(floats), outer_(State().script) {
  State().script = this;
}

ScriptedRandom::~ScriptedRandom() { State().script = outer_; }

}  // namespace tv
