#pragma once
// Fields that the headless runner appends to its final "run:" line. Subsystems register what a run should report
// (the level, the battle's outcome...) without the runner knowing about them.
#include <functional>
#include <string>
#include <vector>

namespace tv {

struct RunReportField {
  int order;          ///< position on the line (ascending)
  std::string name;   ///< printed as name=value
  std::function<std::string()> value;  ///< an empty value leaves the field off the line
};

struct RunReport {
  static int Register(RunReportField field);
  /// " name=value" for every registered field, in order; a name appears once (a later field of that name with a
  /// value replaces the earlier one in its place).
  static std::string Line();
};

}  // namespace tv

/// Registers a run-report field from a static initialiser: TV_RUN_REPORT(20, "gold", [] { return ...; });
#define TV_RUN_REPORT_CAT2(a, b) a##b
#define TV_RUN_REPORT_CAT(a, b) TV_RUN_REPORT_CAT2(a, b)
#define TV_RUN_REPORT(order, name, fn) \
  [[maybe_unused]] static const int TV_RUN_REPORT_CAT(tvRunReport_, __LINE__) = ::tv::RunReport::Register({order, name, fn})
