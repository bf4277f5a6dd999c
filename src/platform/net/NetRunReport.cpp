// The run line's network fields: net=host|client|off players=N sent=S received=R refused=F dropped=D.
#include <string>

#include "platform/core/RunReport.h"
#include "platform/net/NetRunRecord.h"

namespace tv {
namespace {
const NetRunRecord& R() { return NetRunRecord::Get(); }
}  // namespace

TV_RUN_REPORT(200, "net", [] { return R().mode; });
TV_RUN_REPORT(201, "players", [] { return std::to_string(R().players); });
TV_RUN_REPORT(202, "sent", [] { return std::to_string(R().stats.sent); });
TV_RUN_REPORT(203, "received", [] { return std::to_string(R().stats.received); });
TV_RUN_REPORT(204, "refused", [] { return std::to_string(R().stats.refused); });
TV_RUN_REPORT(205, "dropped", [] { return std::to_string(R().stats.dropped); });

}  // namespace tv
