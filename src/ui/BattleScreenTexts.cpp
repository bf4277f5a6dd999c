/*
 * Derives the battle screen's level label, calendar date and gold figure from stored numbers,
 * keeping odd or extreme input within printable bounds.
 */
#include "ui/BattleScreenTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/GameModel.h"
#include "platform/text/Localization.h"

namespace tv {

namespace {
constexpr std::array<const char*, 12> kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                        "July",    "August",   "September", "October", "November", "December"};
}  // namespace

// The printed number is two below the stored level, so level 3 shows 1.
std::string BattleScreenTexts::LevelLabel(int level) {
  // 64-bit so that a damaged stored level at the int limits still prints its number.
  return "关卡 " + std::to_string(static_cast<std::int64_t>(level) - 2);
}

CalendarDate BattleScreenTexts::DateOfLevel(int level) {
  // Each level is worth four days. Level 100 gives 400 days: year 2071, month 35 / 30 = 1 and day
  // 400 % 30 = 10, which becomes 11 below.
  const std::int64_t days = 4 * static_cast<std::int64_t>(level);
  CalendarDate d;
  d.year = 2070 + days / 365;
  d.month = static_cast<int>(std::clamp<std::int64_t>((days % 365) / 30, 1, 12));
  d.day = static_cast<int>(std::clamp<std::int64_t>(days % 30, 1, 30));
  // Even days move up by one; the remainder is at most 29, so the day stays odd and within 1 to
  // 29.
  if (d.day % 2 == 0) d.day += 1;
  return d;
}

std::string BattleScreenTexts::MonthName(int month) {
  // The clamp also keeps the index into the English names within 0 to 11.
  month = std::clamp(month, 1, 12);
  const std::string key = "MONTH_" + std::to_string(month);
  return Localization::Has(key) ? Localization::Get(key) : kEnglishMonths[static_cast<size_t>(month - 1)];
}

std::string BattleScreenTexts::DateText(const CalendarDate& date) {
  return MonthName(date.month) + " " + std::to_string(date.day) + " " + std::to_string(date.year);
}

std::int64_t BattleScreenTexts::ShownGold(int gold) {
  const float shown = static_cast<float>(gold) * GameModel::GoldFakeMultiplier;
  // The fraction is cut toward zero, and the 64-bit result leaves room for a product beyond the
  // int range.
  return static_cast<std::int64_t>(std::trunc(shown));
}

}  // namespace tv
