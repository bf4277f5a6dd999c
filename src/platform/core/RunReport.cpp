#include "platform/core/RunReport.h"

#include <algorithm>
#include <utility>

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
  // A name appears once: a later field of the same name that has a value takes the earlier one's place.
  std::vector<std::pair<std::string, std::string>> shown;
  for (auto& f : sorted) {
    std::string value = f.value ? f.value() : std::string();
    if (value.empty()) continue;
    auto same = std::find_if(shown.begin(), shown.end(), [&](auto& s) { return s.first == f.name; });
    if (same != shown.end()) same->second = std::move(value);
    else shown.emplace_back(f.name, std::move(value));
  }
  std::string out;
  for (auto& [name, value] : shown) out += " " + name + "=" + value;
  return out;
}

}  // namespace tv
