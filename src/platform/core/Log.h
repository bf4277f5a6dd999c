#pragma once
// The engine log: one process-wide line sink, printed by default, captured by tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the log. Info goes to stdout, warnings ("Warning: ...") and errors ("Error: ...") to stderr,
/// unless a LogCapture is alive or a sink is set. Safe to call from any thread and during static initialisation.
struct Debug {
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};

/// Routes every line to `sink` in place of printing (an empty function restores printing). Captures still take
/// precedence. The sink is called under the log's lock: it must not log itself.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

/// One captured line; `text` carries no level prefix.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// While alive, lines are recorded here instead of printed. Captures nest: every live capture records every line,
/// so an outer capture still sees what an inner one saw. Create and destroy on one thread, innermost first.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Lines recorded since construction (or the last Clear), oldest first.
  std::vector<LogLine> lines() const;
  /// True when some recorded line contains `part`.
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  /// True when some recorded line of `level` contains `part`.
  bool Contains(LogLevel level, std::string_view part) const { return Count(level, part) > 0; }
  /// Number of recorded lines containing `part` (an empty `part` counts every line).
  int Count(std::string_view part) const;
  /// Number of recorded lines of `level` containing `part`.
  int Count(LogLevel level, std::string_view part = {}) const;
  void Clear();

 private:
  friend struct LogWriter;
  std::vector<LogLine> lines_;
};

}  // namespace tv
