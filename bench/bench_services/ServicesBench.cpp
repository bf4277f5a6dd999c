// A consented usage event written and flushed to the events file, against the same bytes appended with plain
// fopen/fputs/fclose. Without consent an event touches no file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"
#include "services/AnalyticsIntegration.h"
#include "services/PrivacyPolicy.h"

namespace {

std::filesystem::path BenchDir() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path d = std::filesystem::temp_directory_path() / ("tv_bench_services_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

void BM_AnalyticsLogEvent(benchmark::State& state) {
  tv::PlayerPrefs::Open(BenchDir() / "prefs.json");
  tv::PlayerPrefs::SetInt(tv::PrivacyPolicy::kAgreedStartPolicyKey, 1);
  tv::PlayerPrefs::SetInt(tv::PrivacyPolicy::kOptOutKey, 0);
  tv::Services::Reset();
  tv::SetLogSink([](tv::LogLevel, std::string_view) {});  // the log line is not what is measured
  for (auto _ : state) tv::AnalyticsIntegration::LogEvent("Start Level EASYMODE:False");
  tv::SetLogSink({});
  std::filesystem::remove(BenchDir() / "analytics.jsonl");
  std::filesystem::remove(BenchDir() / "analytics.jsonl.1");
}
BENCHMARK(BM_AnalyticsLogEvent);

void BM_BareAppendLine(benchmark::State& state) {
  const std::string path = (BenchDir() / "bare.jsonl").string();
  const std::string line = tv::FileAnalytics::Line("Start Level EASYMODE:False", 1798628446);
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "a");
    std::fputs(line.c_str(), f);
    std::fclose(f);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_BareAppendLine);

}  // namespace
