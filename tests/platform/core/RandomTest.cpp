/*
 * Checks the shared random generator: the bounds of integer and float ranges, samples on the unit
 * shapes, repeatability per seed, and a scripted override that hands out chosen values. The
 * generator is static state, so tests that look at its own output call InitState with a fixed seed
 * first; that makes them independent of the order they run in. ScriptedRandom works by scope:
 * while one lives, draws take its queued values, and its destructor puts back whatever was in
 * force before it.
 */
#include "platform/core/Random.h"

#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace tv {
namespace {

struct IntCase {
  int lo, hi;
  friend std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << "[" << c.lo << ", " << c.hi << ")"; }
};

class RandomIntRange : public testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, StaysInHalfOpenRangeAndReachesBothEnds) {
  const auto [lo, hi] = GetParam();
  Random::InitState(7);
  std::set<int> seen;
  // 4000 draws make a missed end very unlikely even for the widest case: with 360 values, the
  // chance of not seeing a given one is about e^-11. The fixed seed makes the outcome repeat from
  // run to run.
  for (int i = 0; i < 4000; ++i) {
    const int v = Random::Range(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LT(v, hi);
    seen.insert(v);
  }
  EXPECT_TRUE(seen.count(lo));
  EXPECT_TRUE(seen.count(hi - 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         testing::Values(IntCase{0, 2}, IntCase{5, 10}, IntCase{-3, 4}, IntCase{0, 360},
                                         IntCase{7, 12}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so a negative bound is
                           // spelled out: {-3, 4} becomes "Minus3To4".
                           return (info.param.lo < 0 ? "Minus" + std::to_string(-info.param.lo)
                                                     : std::to_string(info.param.lo)) +
                                  "To" + std::to_string(info.param.hi);
                         });

TEST(Random, IntRangeHandlesEmptyAndExtremeBounds) {
  Random::InitState(1);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range yields the lower bound, the first argument.
  EXPECT_EQ(Random::Range(9, 3), 9);
  EXPECT_EQ(Random::Range(4, 5), 4);
  for (int i = 0; i < 100; ++i) {
    // The width here is 2^32 - 1, which does not fit in an int, so the mapping must not compute hi
    // - lo in signed arithmetic.
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeIsClosedAndAcceptsReversedBounds) {
  Random::InitState(3);
  // Both start beyond the opposite end, so the first draw replaces them.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(-20.f, 20.f);
    ASSERT_GE(v, -20.f);
    ASSERT_LE(v, 20.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    const float r = Random::Range(14.f, 7.f);
    ASSERT_GE(r, 7.f);
    ASSERT_LE(r, 14.f);
    const float u = Random::value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
  }
  // A strip of 0.1 is 1/400 of the 40-wide range, so 20000 draws put about 50 samples in it.
  EXPECT_LT(lo, -19.9f);
  EXPECT_GT(hi, 19.9f);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GeometricSamplesLieInsideOrOnTheUnitShapes) {
  Random::InitState(11);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f + 1e-6f);
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
    ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
  }
}

// Reseeds by itself and mixes four kinds of draw, so a change in how many generator outputs one
// kind consumes shifts the values after it.
std::vector<float> Draws(uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-1.f, 1.f));
    out.push_back(Random::value());
    out.push_back(Random::insideUnitSphere().z);
  }
  return out;
}

TEST(Random, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
  const auto a = Draws(42);
  EXPECT_EQ(a, Draws(42));
  EXPECT_NE(a, Draws(43));
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
  // mt19937 output is fixed by the standard and the mapping is our own, so these values hold everywhere.
  Random::InitState(5489);
  std::vector<int> ints;
  for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 100));
  // 3499211612 % 100, 581869302 % 100, 3890346734 % 100, 3586334585 % 100, 545404204 % 100
  EXPECT_EQ(ints, (std::vector<int>{12, 2, 34, 85, 4}));
}

TEST(ScriptedRandom, ReturnsQueuedValuesThenFallsBackToTheGenerator) {
  Random::InitState(9);
  const int first = Random::Range(0, 1000);
  // Reseeding rewinds the generator, so `first` is again its next value unless the scripted draws
  // below consume something.
  Random::InitState(9);
  {
    ScriptedRandom script({3, 7}, {0.25f, 1.f});
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Range(5, 8), 7);
    EXPECT_EQ(Random::value(), 0.25f);
    // The queued float is returned as it is, not scaled into the range: 1 stays 1 in [0, 5].
    EXPECT_EQ(Random::Range(0.f, 5.f), 1.f);
    EXPECT_EQ(script.intsLeft(), 0);
    // The script did not advance the generator.
    EXPECT_EQ(Random::Range(0, 1000), first);
  }
}

TEST(ScriptedRandom, NestedScriptRestoresTheOuterOneOnDestruction) {
  ScriptedRandom outer({1, 2});
  {
    ScriptedRandom inner({9});
    EXPECT_EQ(Random::Range(0, 10), 9);
  }
  EXPECT_EQ(Random::Range(0, 10), 1);
  EXPECT_EQ(outer.intsLeft(), 1);
}

TEST(ScriptedRandomDeathTest, ValueOutsideTheAskedRangeIsATestBug) {
  EXPECT_DEATH(
      {
        ScriptedRandom script({10});
        Random::Range(0, 10);
      },
      "outside the range");
  EXPECT_DEATH(
      {
        ScriptedRandom script({}, {1.5f});
        Random::value();
      },
      "outside the range");
}

}  // namespace
}  // namespace tv
