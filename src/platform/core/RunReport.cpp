#include "platform/core/RunReport.h"

#include <algorithm>

namespace tv {

namespace {
std::vector<RunReportField>& fields() {
  static std::vector<RunReportField> f;
  return f;
}
}  // namespace

int RunReport::Register(RunReportField field) {
  fields().push_back(std::move(field));
  return static_cast<int>(fields().size());
}

std::string RunReport::Line() {
  auto sorted = fields();
  std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.order < b.order; });
  std::string out;
  for (auto& f : sorted) {
    std::string value = f.value ? f.value() : std::string();
    if (!value.empty()) out += " " + f.name + "=" + value;
  }
  return out;
}

}  // namespace tv
