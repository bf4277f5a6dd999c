#include "units/CatchUpFactors.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(CatchUpFactors, HelpTheSideThatIsShortOfTroops) {
  struct Case {
    bool fromCover, enemy;
    int n, a, b;
    float factor;
  };
  const Case cases[] = {
      {false, true, 3, 10, 6, 0.25f},   // standing, enemy, below both thresholds
      {false, false, 3, 10, 6, 6.25f},  // standing, player's side
      {false, true, 8, 10, 6, 0.5f},    // below A only
      {false, false, 10, 10, 6, 1.f},   // at A: no help
      {true, true, 12, 10, 6, 2.25f},   // from cover with many troops
      {true, false, 12, 10, 6, 0.85f},
      {true, true, 3, 10, 6, 0.125f},   // 0.5 × 0.25
      {true, false, 3, 10, 6, 3.75f},   // 1.5 × 2.5
      {true, false, 11, 0, 0, 0.85f},   // thresholds 0: only the fixed column applies
      {true, true, 10, 0, 0, 1.f},
  };
  for (const Case& c : cases) {
    const float f = c.fromCover ? CatchUpFactors::AttackFromCover(c.enemy, c.n, c.a, c.b)
                                : CatchUpFactors::StandingAttack(c.enemy, c.n, c.a, c.b);
    EXPECT_FLOAT_EQ(f, c.factor) << "cover=" << c.fromCover << " enemy=" << c.enemy << " n=" << c.n;
  }
}

}  // namespace
}  // namespace tv
