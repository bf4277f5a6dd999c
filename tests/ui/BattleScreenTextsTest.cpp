/*
 * Checks the battle screen's text helpers against tables of fixed inputs, including extreme
 * integers. DateOfLevel turns a level into a calendar date, and the text cases pass that date on
 * to DateText.
 */
#include "ui/BattleScreenTexts.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/text/Localization.h"

namespace tv {
namespace {

// The label is the level minus 2, so INT_MIN gives a number below the int range and needs wider
// arithmetic.
TEST(BattleScreenTexts, LevelLabelCountsFromTheFirstBattle) {
  struct Case {
    int level;
    const char* label;
  } cases[] = {{3, "关卡 1"}, {0, "关卡 -2"}, {24, "关卡 22"}, {INT_MIN, "关卡 -2147483650"}};
  for (const auto& c : cases) EXPECT_EQ(BattleScreenTexts::LevelLabel(c.level), c.label) << c.level;
}

// The rows fit four days per level, with the year and month taken from 365-day years but the day
// from the whole count modulo 30. Level 100 is 400 days: 400 % 365 = 35 gives month 1 of 2071, and
// 400 % 30 = 10 is raised to 11.
TEST(BattleScreenTexts, DateFollowsFourDaysPerLevel) {
  struct Case {
    int level;
    int month, day;
    long long year;
  } cases[] = {
      {0, 1, 1, 2070},    // month value 0 clamps to 1, day 0 to 1
      {3, 1, 13, 2070},   // days 12: even day raised by one
      {15, 2, 1, 2070},   // days 60
      {14, 1, 27, 2070},  // days 56: month value 1 is still January
      {91, 12, 5, 2070},  // days 364: the last five days are December
      {92, 1, 9, 2071},   // days 368
      {100, 1, 11, 2071},
      {-5, 1, 1, 2070},   // a damaged negative level still reads a date
      {INT_MAX, 4, 29, 23536137},  // computed without overflow
  };
  for (const auto& c : cases) {
    const CalendarDate d = BattleScreenTexts::DateOfLevel(c.level);
    EXPECT_EQ(d.month, c.month) << c.level;
    EXPECT_EQ(d.day, c.day) << c.level;
    EXPECT_EQ(d.year, c.year) << c.level;
    EXPECT_EQ(d.day % 2, 1) << c.level;
  }
}

TEST(BattleScreenTexts, DateTextUsesTheLanguagesMonthNames) {
  Engine engine;
  EXPECT_EQ(BattleScreenTexts::DateText(BattleScreenTexts::DateOfLevel(3)), "January 13 2070");
  EXPECT_EQ(BattleScreenTexts::DateText(BattleScreenTexts::DateOfLevel(15)), "February 1 2070");
  EXPECT_EQ(BattleScreenTexts::DateText(BattleScreenTexts::DateOfLevel(100)), "January 11 2071");
  EXPECT_EQ(BattleScreenTexts::MonthName(12), "December");
  ASSERT_TRUE(Localization::SetLanguage("zh"));
  EXPECT_EQ(BattleScreenTexts::DateText(BattleScreenTexts::DateOfLevel(91)), "十二月 5 2070");
}

// 101 * 2.5 = 252.5 shows 252, and -7.5 shows -7. The INT_MAX row fits single precision, where
// 2147483647 becomes 2147483648 before it is scaled.
TEST(BattleScreenTexts, GoldShowsTwoAndAHalfTimesCutTowardsZero) {
  struct Case {
    int gold;
    long long shown;
  } cases[] = {{0, 0}, {1, 2}, {3, 7}, {7, 17}, {101, 252}, {-3, -7}, {INT_MAX, 5368709120LL}};
  for (const auto& c : cases) EXPECT_EQ(BattleScreenTexts::ShownGold(c.gold), c.shown) << c.gold;
}

}  // namespace
}  // namespace tv
