#pragma once
// Usage events: each is written to the log, and sent to the analytics service only with the player's consent.
#include <string>
#include <string_view>

namespace tv {

struct AnalyticsIntegration {
  /// The service has been started in this run.
  static inline bool _inited = false;
  /// Events sent to the service in this run.
  static inline int sentThisRun = 0;
  /// Starts the service once per run; before consent it starts nothing (the first Init after consent does).
  static void Init();
  /// Logs "LOG EVENT: " + name; sends it only with consent and no opt-out.
  static void LogEvent(std::string_view eventName);
  /// A fresh run (tests).
  static void ResetRun() { _inited = false, sentThisRun = 0; }
};

}  // namespace tv
