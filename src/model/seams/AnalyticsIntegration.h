#pragma once
// Stand-in for the analytics service until it is built: events reach the log only.
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace tv {

struct AnalyticsIntegration {
  static void Init() {}
  static void LogEvent(std::string_view eventName) { Debug::Log("LOG EVENT: " + std::string(eventName)); }
};

}  // namespace tv
