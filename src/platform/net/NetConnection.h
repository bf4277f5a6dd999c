#pragma once
// One ENet peer as the session sees it (shared by the session's source files only).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/NetSession.h"

namespace tv {

struct NetSession::Connection {
  ENetPeer* peer = nullptr;
  NetPeerHandle handle;
  std::string address;              // "127.0.0.1:51234", for log lines
  int slot = -1;                    // player slot once welcomed
  bool welcomed = false;            // the handshake is done
  bool closing = false;             // being disconnected: nothing more is read from it
  double since = 0;                 // when its ENet connection came up
  std::vector<std::vector<uint8_t>> out;  // framed messages waiting for the frame's end, cut into packets
  // limits
  double windowStart = -1;
  int windowCount = 0;
  int bad = 0;
  double lastLog = -1e9;
  int unlogged = 0;                 // drops since the last logged one

  std::string Name() const {
    return slot >= 0 ? "connection " + std::to_string(slot) + " (" + address + ")" : "connection from " + address;
  }
};

/// Turns ENet on once per process.
void EnsureEnet();

}  // namespace tv
