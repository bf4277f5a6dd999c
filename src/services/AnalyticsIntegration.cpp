/*
 * Starts the analytics service and forwards events to it, with consent and a valid configuration
 * checked on every call.
 */
#include "services/AnalyticsIntegration.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/PrivacyPolicy.h"
#include "services/ServicesConfig.h"

namespace tv {

void AnalyticsIntegration::Init() {
  // The early returns leave _inited false, so a later Init tries again.
  if (_inited || !PrivacyPolicy::TrackingAllowed()) return;
  const ServicesConfig& config = ServicesConfig::Get();
  if (!config.analyticsValid) return;
  Services::analytics().Start(config.analyticsKey, /*serviceLogging=*/false);
  LogEvent("Started App");
  _inited = true;
}

void AnalyticsIntegration::LogEvent(std::string_view eventName) {
  const std::string name(eventName);
  Debug::Log("LOG EVENT: " + name);
  if (!PrivacyPolicy::TrackingAllowed() || !ServicesConfig::Get().analyticsValid) return;
  Services::analytics().LogEvent(name);
  // Counts only events that got past the checks, not those merely logged.
  ++sentThisRun;
}

}  // namespace tv
