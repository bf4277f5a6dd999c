// The server's side of a session: handshakes, slots, refusals, late joiners and leavers.
#include <algorithm>

#include <enet/enet.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"

namespace tv {

namespace {
// The initial "?" is what shows if ENet writes no address.
std::string AddressOf(const ENetPeer* peer) {
  char ip[64] = "?";
  enet_address_get_host_ip(&peer->address, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(peer->address.port);
}
}  // namespace

// Takes the first free entry, so indices are reused. The peer has no slot until HandleHello
// welcomes it.
void NetSession::OnPeerConnected(ENetPeer* peer, double now) {
  size_t index = 0;
  while (index < connections_.size() && connections_[index]) ++index;
  if (index == connections_.size()) connections_.emplace_back();
  static uint32_t generations = 1;  // never reused, so a stale handle never matches a newer peer
  auto c = std::make_unique<Connection>();
  c->peer = peer;
  // The first generation handed out is 2, so a default handle, with generation 0, does not equal
  // it.
  c->handle = {static_cast<uint32_t>(index), ++generations};
  c->address = AddressOf(peer);
  c->since = now;
  // Stored plus one, so entry 0 differs from the null that OnPeerGone leaves behind.
  peer->data = reinterpret_cast<void*>(uintptr_t(index + 1));
  // A limit of 0 selects ENet's default. The minimum is capped by the maximum: 10000 ms gives 5000
  // and 10000, while 3000 gives 3000 for both.
  enet_peer_timeout(peer, 0, std::min<uint32_t>(5000, config_.peerTimeoutMs), config_.peerTimeoutMs);
  connections_[index] = std::move(c);
}

// Read errors stay in `r` for HandleMessage to report. A refusal frees `c`, so nothing may touch
// it after Refuse.
void NetSession::HandleHello(Connection& c, NetReader& r) {
  uint32_t version = 0, schema = 0;
  r.Int(version);
  r.Int(schema);
  if (!r.ExpectEnd()) return;
  if (c.welcomed) {
    r.Fail("handshake repeated");
    return;
  }
  if (version != config_.version || schema != NetSchemaHash()) return Refuse(c, NetReason::Version);
  // Entry 0 belongs to the host's local client and is not searched. With 4 connections the slots
  // are 1 to 4; if 1 and 3 are taken, the newcomer gets 2.
  std::vector<bool> used(static_cast<size_t>(std::max(0, config_.maxConnections)) + 1, false);
  int remote = 0;
  for (auto& o : connections_)
    if (o && o->welcomed && !o->closing) {
      ++remote;
      if (o->slot < static_cast<int>(used.size())) used[o->slot] = true;
    }
  int slot = -1;
  for (int s = 1; s < static_cast<int>(used.size()) && remote < config_.maxConnections; ++s)
    if (!used[s]) {
      slot = s;
      break;
    }
  if (slot < 0) return Refuse(c, NetReason::Full);
  c.slot = slot;
  c.welcomed = true;
  NetWriter w;
  w.Byte(static_cast<uint8_t>(NetMsg::Welcome));
  w.Int(static_cast<uint32_t>(slot));
  // The welcome must be queued first, because a client rejects anything before it. The world
  // follows before onConnect, so objects spawned by a handler come after this snapshot.
  Queue(c, w);
  SendWorldTo(c);
  Debug::Log("Net: " + c.Name() + " joined");
  onConnect.Invoke(slot);
}

void NetSession::SendWorldTo(Connection& c) {
  NetWriter w;
  for (auto& [netId, h] : identities_)
    if (NetIdentity* id = h.get()) {
      w.Clear();
      // A late joiner starts from the current state, so the dirty bits stay for the others' next update.
      std::vector<uint32_t> masks;
      // Empty components add a 0 to keep the masks aligned with the restoring loop.
      for (auto& ch : id->netComponents()) masks.push_back(ch ? ch->dirtyMask() : 0);
      WriteSpawn(w, id);
      size_t i = 0;
      for (auto& ch : id->netComponents()) {
        if (ch) ch->dirtyMask_ = masks[i];
        ++i;
      }
      Queue(c, w);
    }
}

void NetSession::Refuse(Connection& c, NetReason reason) {
  stats_.refused++;
  Debug::Log(std::string("Net: refused ") + c.Name() + ": " + NetReasonText(reason));
  Disconnect(c, reason);
}

// Messages still queued for the peer are discarded, and the reason travels as ENet's disconnect
// data. `c` is freed on return.
void NetSession::Disconnect(Connection& c, NetReason reason) {
  if (c.closing) return;
  c.closing = true;
  c.out.clear();
  if (c.peer) enet_peer_disconnect(c.peer, static_cast<uint32_t>(reason));
  OnPeerGone(c, reason);
}

void NetSession::OnPeerGone(Connection& c, NetReason reason) {
  // Slot and name are copied before the reset frees them. A peer that was not welcomed leaves
  // without a log line or event here.
  const int slot = c.welcomed ? c.slot : -1;
  const std::string name = c.Name();
  const uint32_t index = c.handle.index;
  if (c.peer) c.peer->data = nullptr;
  c.peer = nullptr;
  connections_[index].reset();  // `c` is gone from here on
  if (slot < 0) return;
  const char* why = reason == NetReason::None ? "timeout" : NetReasonText(reason);
  Debug::Log("Net: " + name + " left: " + why);
  // Ownership is settled before onDisconnect, so handlers no longer find objects owned by the
  // leaver.
  ReleaseLeaver(slot);
  onDisconnect.Invoke(slot, why);
}

// Player objects are destroyed and the others stay, owned by nobody. Both are collected first, so
// identities_ is not being walked while objects are destroyed.
void NetSession::ReleaseLeaver(int slot) {
  std::vector<NetIdentity*> players, others;
  for (auto& [netId, h] : identities_)
    if (NetIdentity* id = h.get(); id && id->ownerSlot() == slot) (id->isPlayer() ? players : others).push_back(id);
  for (NetIdentity* id : others) {
    id->ownerSlot_ = -1;
    NetWriter w;
    w.Byte(static_cast<uint8_t>(NetMsg::Owner));
    w.Int(id->netId());
    // Zero is nobody, as the client subtracts one.
    w.Int(0);
    Broadcast(w);
  }
  for (NetIdentity* id : players) Object::Destroy(id->gameObject());  // announced everywhere as it is marked
}

void NetSession::CheckHelloTimeouts(double now) {
  // Refuse empties an entry without removing it, so the indices stay valid during the loop.
  for (size_t i = 0; i < connections_.size(); ++i) {
    Connection* c = connections_[i].get();
    if (c && !c->welcomed && !c->closing && now - c->since > config_.helloTimeout) Refuse(*c, NetReason::NoHello);
  }
}

}  // namespace tv
