// What a run reports about consent, sent events and shown advertisements.
#include <string>

#include "platform/core/RunReport.h"
#include "services/AnalyticsIntegration.h"
#include "services/InterstitialIntegration.h"
#include "services/PrivacyPolicy.h"

namespace tv {
TV_RUN_REPORT(1000, "consent", [] { return PrivacyPolicy::ConsentState(); });
TV_RUN_REPORT(1001, "events", [] { return std::to_string(AnalyticsIntegration::sentThisRun); });
TV_RUN_REPORT(1002, "ads", [] { return std::to_string(InterstitialIntegration::shownThisRun); });
}  // namespace tv
