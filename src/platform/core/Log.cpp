#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace tv {

struct LogWriter {
  std::mutex mutex;
  std::function<void(LogLevel, std::string_view)> sink;
  std::vector<LogCapture*> captures;  // innermost last

  // Built on first use, so that static initialisers can already log, and never destroyed, so that static
  // destructors still can.
  static LogWriter& Get() {
    static LogWriter* writer = new LogWriter;
    return *writer;
  }

  void Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    if (!captures.empty()) {
      for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
      return;
    }
    if (sink) {
      sink(level, text);
      return;
    }
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    const char* prefix = level == LogLevel::Warning ? "Warning: " : level == LogLevel::Error ? "Error: " : "";
    // Every line goes out as it is written, so a redirected run shows its log as it happens, with stdout and
    // stderr in order when both go to one pipe.
    if (out == stderr) std::fflush(stdout);
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(out);
  }
};

void Debug::Log(std::string_view text) { LogWriter::Get().Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { LogWriter::Get().Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { LogWriter::Get().Write(LogLevel::Error, text); }

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  auto& writer = LogWriter::Get();
  std::lock_guard lock(writer.mutex);
  writer.sink = std::move(sink);
}

LogCapture::LogCapture() {
  auto& writer = LogWriter::Get();
  std::lock_guard lock(writer.mutex);
  writer.captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& writer = LogWriter::Get();
  std::lock_guard lock(writer.mutex);
  std::erase(writer.captures, this);
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(LogWriter::Get().mutex);
  return lines_;
}

int LogCapture::Count(std::string_view part) const {
  std::lock_guard lock(LogWriter::Get().mutex);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(part) != std::string::npos;
  }));
}

int LogCapture::Count(LogLevel level, std::string_view part) const {
  std::lock_guard lock(LogWriter::Get().mutex);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(LogWriter::Get().mutex);
  lines_.clear();
}

}  // namespace tv
