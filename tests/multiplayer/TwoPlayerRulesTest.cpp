// The rules the two-player classes share: which half a tap is on, and the number forms of the screen.
#include <gtest/gtest.h>

#include "multiplayer/TwoPlayerRules.h"

namespace tv::test {
namespace {

TEST(TwoPlayerRules, OwnHalfKeepsAMarginOfTwoAroundTheMiddle) {
  struct Case {
    float player, hit;
    int wrong;  // 0 own half, 1 or 2 the warning, -1 neither
  } cases[] = {
      {-40, -2.01f, 0}, {-40, -2.f, -1}, {-40, -1.9f, 2}, {-40, 10, 2},
      {40, 2.01f, 0},   {40, 2.f, -1},   {40, 1.9f, 1},   {40, -10, 1},
      {0, -10, -1},     {0, 10, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TwoPlayerRules::WrongHalf(c.player, c.hit), c.wrong) << "player " << c.player << " hit " << c.hit;
}

TEST(TwoPlayerRules, NumbersIgnoreTheLocaleAndCastleNamesMustBeWholeDecimals) {
  EXPECT_EQ(TwoPlayerRules::Shortest(25.f), "25");
  EXPECT_EQ(TwoPlayerRules::Shortest(2.5f), "2.5");
  EXPECT_EQ(TwoPlayerRules::Whole(0.6f), "0");
  EXPECT_EQ(TwoPlayerRules::Whole(-0.6f), "0");
  EXPECT_EQ(TwoPlayerRules::Whole(1234.9f), "1234");
  EXPECT_EQ(TwoPlayerRules::OneDecimal(63.44f), "63.4");
  int v = 0;
  EXPECT_TRUE(TwoPlayerRules::ParseDecimal("12", v) && v == 12);
  for (const char* bad : {"", "1a", "Castle gate", " 1", "1.0"}) EXPECT_FALSE(TwoPlayerRules::ParseDecimal(bad, v)) << bad;
}

}  // namespace
}  // namespace tv::test
