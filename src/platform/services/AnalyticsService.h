#pragma once
// The usage-analytics service the game sends named events to.
#include <string>

namespace tv {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  /// Starts the service with its API key; `serviceLogging` is the service's own logging.
  virtual void Start(const std::string& apiKey, bool serviceLogging) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  /// The service's logging switch; set before Start, it holds from the start.
  virtual void SetLogging(bool on) = 0;
};

}  // namespace tv
