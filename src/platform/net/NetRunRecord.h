#pragma once
// What the run line reports of the run's network session (the NetManager's): it outlives the session.
#include <string>

#include "platform/net/NetSession.h"

namespace tv {

struct NetRunRecord {
  std::string mode = "off";
  int players = 0;
  NetStats stats;
  static NetRunRecord& Get() {
    static NetRunRecord r;
    return r;
  }
};

}  // namespace tv
