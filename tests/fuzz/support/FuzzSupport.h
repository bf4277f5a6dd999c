#pragma once
// What the fuzz targets share: a quiet log that keeps the last lines, checks that stop the run with a message,
// and the shipped assets folder.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace tv::fuzz {

/// A failed property: printed, then abort() so that libFuzzer keeps the input and the replay test fails.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}
inline void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

/// Routes the engine log away from the console (millions of lines otherwise) and keeps the lines of the current
/// input, so a target can check them.
class QuietLog {
 public:
  /// FUZZ_VERBOSE=1 prints the lines as well (looking into one input).
  QuietLog() {
    const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    SetLogSink([this, verbose](LogLevel level, std::string_view text) {
      if (verbose) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
      if (lines_.size() < 64) lines_.push_back({level, std::string(text)});
    });
  }
  ~QuietLog() { SetLogSink({}); }
  void Clear() { lines_.clear(); }
  const std::vector<LogLine>& lines() const { return lines_; }

 private:
  std::vector<LogLine> lines_;
};

}  // namespace tv::fuzz
