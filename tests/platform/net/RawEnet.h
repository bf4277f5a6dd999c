#pragma once
// A bare ENet peer for tests that must say what the network layer itself never would: forged, malformed and
// flooding traffic, or a server that sends a client what only a client should get.
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "platform/net/NetCodec.h"
#include "platform/net/NetMessage.h"
#include "platform/net/NetTypeTable.h"

namespace tv::test {

class RawEnet {
 public:
  /// A client of 127.0.0.1:`port`, or (port 0 and listen) a server on any free port.
  static RawEnet Client(uint16_t port) { return RawEnet(port, false); }
  static RawEnet Server() { return RawEnet(0, true); }
  ~RawEnet() {
    if (host_) enet_host_destroy(host_);
  }
  RawEnet(RawEnet&& o) noexcept : host_(o.host_), peer_(o.peer_), connected_(o.connected_), reason_(o.reason_) { o.host_ = nullptr; }

  uint16_t port() const { return host_->address.port; }
  bool connected() const { return connected_; }
  /// The disconnect data of the last disconnect (a NetReason), or -1 while none came.
  int reason() const { return reason_; }

  /// One framed message: [packed length][kind][body].
  static std::vector<uint8_t> Frame(NetMsg kind, const NetWriter& body) {
    NetWriter w;
    w.Int(static_cast<uint32_t>(body.size() + 1));
    w.Byte(static_cast<uint8_t>(kind));
    w.Bytes(body.bytes());
    return w.bytes();
  }
  static std::vector<uint8_t> Hello(uint32_t version = kNetProtocolVersion) {
    NetWriter b;
    b.Int(version);
    b.Int(NetSchemaHash());
    return Frame(NetMsg::Hello, b);
  }
  void Send(const std::vector<uint8_t>& bytes) {
    if (!peer_) return;
    enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }
  /// Services ENet once; `received` sees every packet.
  void Service(const std::function<void(const std::vector<uint8_t>&)>& received = {}) {
    ENetEvent ev;
    while (host_ && enet_host_service(host_, &ev, 0) > 0) {
      if (ev.type == ENET_EVENT_TYPE_CONNECT) {
        peer_ = ev.peer;
        connected_ = true;
      } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        if (received) received(std::vector<uint8_t>(ev.packet->data, ev.packet->data + ev.packet->dataLength));
        enet_packet_destroy(ev.packet);
      } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
        connected_ = false;
        reason_ = static_cast<int>(ev.data);
        peer_ = nullptr;
      }
    }
  }

 private:
  RawEnet(uint16_t port, bool listen) {
    enet_initialize();  // a no-op on this platform, kept for the API contract
    if (listen) {
      ENetAddress a{ENET_HOST_ANY, 0};
      host_ = enet_host_create(&a, 4, 1, 0, 0);
    } else {
      host_ = enet_host_create(nullptr, 1, 1, 0, 0);
      ENetAddress a;
      enet_address_set_host(&a, "127.0.0.1");
      a.port = port;
      peer_ = enet_host_connect(host_, &a, 1, 0);
    }
  }
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool connected_ = false;
  int reason_ = -1;
};

}  // namespace tv::test
