/*
 * Gives the short text for a reason, as used in logs and disconnect events.
 */
#include "platform/net/NetMessage.h"

namespace tv {

const char* NetReasonText(NetReason r) {
  switch (r) {
    case NetReason::None: return "lost connection";
    case NetReason::Full: return "full";
    case NetReason::Version: return "version";
    case NetReason::Flood: return "flood";
    case NetReason::BadMessages: return "bad messages";
    case NetReason::ServerStopped: return "server stopped";
    case NetReason::Left: return "left";
    case NetReason::NoHello: return "no handshake";
  }
  // Reached by numbers outside the enum, since a reason is cast from the peer's disconnect data.
  return "lost connection";
}

}  // namespace tv
