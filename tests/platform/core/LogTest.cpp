/*
 * Checks where log lines go: to the console, to a LogCapture, or to a sink function. While a
 * capture is alive it records level and text and nothing is printed. Captures can be nested, and a
 * sink takes over until it is cleared. The tests redirect stdout and stderr through gtest to see
 * what was really printed.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(LogCapture, RecordsLevelAndTextInsteadOfPrinting) {
  LogCapture capture;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Debug::Log("spawned 3 units");
  Debug::LogWarning("low gold");
  Debug::LogError("missing template Units/Archer");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[1].text, "low gold");  // no prefix in captured text
  EXPECT_TRUE(capture.Contains("Units/Archer"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Archer"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "Archer"));
  // Counts matching lines, not occurrences: "low gold" has the letter twice but counts once, and
  // the error line gives the second match.
  EXPECT_EQ(capture.Count("l"), 2);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST(LogCapture, NestedCapturesBothRecordAndOuterOutlivesInner) {
  LogCapture outer;
  Debug::Log("before");
  {
    LogCapture inner;
    Debug::Log("during");
    // The inner capture knows only what was logged during its own lifetime, while the outer one
    // also receives that line and ends with three.
    EXPECT_EQ(inner.Count(""), 1);
    EXPECT_FALSE(inner.Contains("before"));
  }
  Debug::Log("after");
  EXPECT_EQ(outer.Count(""), 3);
}

TEST(Log, PrintsWithLevelPrefixesWhenNothingCaptures) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Debug::Log("hello");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: careful\nError: broken\n");
}

TEST(Log, SinkReplacesPrintingUntilCleared) {
  std::vector<std::string> seen;
  SetLogSink([&](LogLevel level, std::string_view text) {
    seen.push_back((level == LogLevel::Error ? "E:" : "I:") + std::string(text));
  });
  testing::internal::CaptureStdout();
  Debug::Log("a");
  Debug::LogError("b");
  // An empty function restores printing. It must be set before this test returns, since the sink
  // refers to the local vector.
  SetLogSink({});
  Debug::Log("c");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "c\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"I:a", "E:b"}));
}

}  // namespace
}  // namespace tv
