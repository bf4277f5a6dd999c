#pragma once
// The battle screen's computed texts: the level label, the in-game calendar date and the shown gold.
#include <cstdint>
#include <string>

namespace tv {

/// The in-game calendar of a battle level: each level is four days from 1 January 2070.
struct CalendarDate {
  int month = 1;  ///< 1..12
  int day = 1;    ///< 1..29, always odd
  std::int64_t year = 2070;
};

struct BattleScreenTexts {
  /// "关卡 " followed by `level` − 2 (level 3, the first battle, reads 1).
  static std::string LevelLabel(int level);
  /// The date of `level`, in integer arithmetic: days = 4 × level, year 2070 + days / 365, month
  /// (days mod 365) / 30 clamped to 1..12, day (days mod 30) clamped to 1..30 and raised by 1 when even.
  static CalendarDate DateOfLevel(int level);
  /// The full name of `month` (1..12) in the current language ("MONTH_1".. in the tables), English when the
  /// language has none; months outside 1..12 are clamped.
  static std::string MonthName(int month);
  /// "January 13 2070": month name, day, year.
  static std::string DateText(const CalendarDate& date);
  /// Gold as the screen shows it: `gold` × 2.5 in single precision, cut towards zero (101 shows 252).
  static std::int64_t ShownGold(int gold);
  /// A unit price as its button shows it, by the same rule.
  static std::int64_t ShownPrice(int price) { return ShownGold(price); }
};

}  // namespace tv
