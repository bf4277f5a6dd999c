/*
 * Runs one network session over ENet, as a host, server or client, or offline with packets handed
 * in. Receive takes in events and runs queued work; Send writes changed fields and hands the
 * queued messages to ENet. Messages are framed into per-connection packets by Queue and leave in
 * FlushConnection. Networked objects sit in a table sorted by net id: Spawn adds them and
 * IdentityDestroyed removes them. Sessions are also kept in a process-wide list, so an object can
 * find its session by id.
 */
#include "platform/net/NetSession.h"

#include <algorithm>
#include <cstdlib>

#include <enet/enet.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetRunRecord.h"

namespace tv {

namespace {
constexpr int kSparePeers = 8;                 // room to tell extra connections "full" instead of ignoring them
constexpr size_t kMaxPacketBytes = 256 * 1024;  // what ENet accepts from a peer

std::vector<NetSession*>& sessions() {
  static std::vector<NetSession*> s;
  return s;
}
// Starts at 1 because an identity uses session id 0 for having none.
uint32_t nextSessionId = 1;

// The drop setting of each host that has one: ENet's intercept callback knows only its host.
struct Dropper {
  double share;
  uint64_t state;
};
std::vector<std::pair<ENetHost*, Dropper>>& droppers() {
  static std::vector<std::pair<ENetHost*, Dropper>> d;
  return d;
}
int DropSome(ENetHost* host, ENetEvent*) {
  for (auto& [h, d] : droppers())
    if (h == host) {
      d.state = d.state * 6364136223846793005ull + 1442695040888963407ull;  // a 64-bit LCG: enough for a share
      // The top 53 bits scaled by 2^-53 give a number from 0 up to but not including 1, so a share
      // of 0.25 swallows about one datagram in four.
      return static_cast<double>(d.state >> 11) * 0x1.0p-53 < d.share ? 1 : 0;  // 1: swallowed
    }
  return 0;
}
// Creates an ENet host with the session's drop setting on it.
ENetHost* CreateHost(const ENetAddress* address, size_t peers, const NetConfig& config) {
  ENetHost* host = enet_host_create(address, peers, 1, 0, 0);
  if (host && config.dropShare > 0) {
    host->intercept = DropSome;
    droppers().push_back({host, {config.dropShare, config.dropSeed * 2654435761ull + 1}});
  }
  return host;
}
void DestroyHost(ENetHost* host) {
  // The entry goes first: a later host could be created at the same address and would pick up the
  // old drop setting.
  std::erase_if(droppers(), [host](const auto& d) { return d.first == host; });
  enet_host_destroy(host);
}
}  // namespace

void EnsureEnet() {
  // The static's initialiser runs once per process, so a failed start is logged once and not tried
  // again.
  static const bool ready = [] {
    if (enet_initialize() != 0) {
      Debug::LogError("Net: ENet could not be initialised");
      return false;
    }
    std::atexit(enet_deinitialize);
    return true;
  }();
  (void)ready;
}

NetSession::NetSession(NetConfig config) : config_(std::move(config)), id_(nextSessionId++) {
  sessions().push_back(this);
  // The default way to make an object from a template path; it gives null for a template that does
  // not load.
  factory = [](const std::string& path, const glm::vec3& pos, const glm::quat& rot) -> GameObject* {
    const Template* t = Resources::LoadTemplate(path);
    return t ? tv::Instantiate(t, pos, rot) : nullptr;
  };
}

NetSession::~NetSession() {
  // Stop runs while the session is still listed, so handlers it calls can still find it through
  // FromId.
  Stop();
  std::erase(sessions(), this);
}

NetSession* NetSession::FromId(uint32_t id) {
  for (NetSession* s : sessions())
    if (s->id_ == id) return s;
  return nullptr;
}

const std::vector<NetSession*>& NetSession::All() { return sessions(); }

// ---- starting and stopping ---------------------------------------------------------------------------------

bool NetSession::StartServer(uint16_t port, bool localClient, std::string& error) {
  // The comma expression fills in error and then returns false.
  if (mode_ != NetMode::Off) return error = "a session is already running", false;
  EnsureEnet();
  ENetAddress address;
  address.host = ENET_HOST_ANY;
  address.port = port;
  // With 4 connections allowed, ENet gets 12 peers. A negative limit counts as 0.
  host_ = CreateHost(&address, static_cast<size_t>(std::max(0, config_.maxConnections)) + kSparePeers, config_);
  if (!host_) return error = "cannot listen on port " + std::to_string(port), false;
  host_->maximumPacketSize = kMaxPacketBytes;
  mode_ = localClient ? NetMode::Host : NetMode::Server;
  // The local client takes slot 0. A server without one has -1, which matches no owner, since real
  // owners start at 0.
  localSlot_ = localClient ? 0 : -1;
  ended_ = false;
  endReason_.clear();
  Debug::Log(std::string("Net: ") + (localClient ? "hosting" : "serving") + " on port " + std::to_string(host_->address.port));
  UpdateRunRecord();
  // Raised last: a handler may spawn the local player at once, and Spawn needs the server mode and
  // slot set above.
  if (localClient) onConnect.Invoke(0);
  return true;
}

bool NetSession::StartClient(const std::string& address, uint16_t port, std::string& error) {
  if (mode_ != NetMode::Off) return error = "a session is already running", false;
  EnsureEnet();
  ENetAddress to;
  if (enet_address_set_host(&to, address.c_str()) != 0) return error = "cannot resolve '" + address + "'", false;
  to.port = port;
  host_ = CreateHost(nullptr, 1, config_);
  if (!host_) return error = "cannot open a network socket", false;
  host_->maximumPacketSize = kMaxPacketBytes;
  ENetPeer* peer = enet_host_connect(host_, &to, 1, 0);
  if (!peer) {
    DestroyHost(host_);
    host_ = nullptr;
    return error = "cannot connect to " + address + ":" + std::to_string(port), false;
  }
  auto c = std::make_unique<Connection>();
  c->peer = peer;
  c->address = address + ":" + std::to_string(port);
  c->handle = {0, 1};
  c->slot = 0;  // the server
  // The peer carries its connection's index plus one, here 1 for index 0, so that 0 can mean no
  // connection.
  peer->data = reinterpret_cast<void*>(uintptr_t{1});
  connections_.clear();
  connections_.push_back(std::move(c));
  // Equal to the handle given to the connection above; Get compares both index and generation.
  server_ = {0, 1};
  mode_ = NetMode::Client;
  welcomed_ = false;
  ended_ = false;
  endReason_.clear();
  connectStarted_ = -1;  // taken at the first Receive
  localSlot_ = -1;
  UpdateRunRecord();
  return true;
}

// Opens no socket. A client counts as welcomed at once and takes slot 1, while a server leaves its
// own slot at -1.
bool NetSession::StartOffline(bool server) {
  if (mode_ != NetMode::Off) return false;
  connections_.clear();
  mode_ = server ? NetMode::Server : NetMode::Client;
  welcomed_ = !server;
  localSlot_ = server ? -1 : 1;
  ended_ = false;
  endReason_.clear();
  return true;  // the connection is made by the first packet
}

void NetSession::ReceivePacket(std::span<const uint8_t> packet, double now) {
  // For offline use: a session with a socket gets its packets from ServiceHost.
  if (host_ || mode_ == NetMode::Off) return;
  now_ = now;
  if (connections_.empty()) connections_.emplace_back();
  if (!connections_[0]) {
    auto c = std::make_unique<Connection>();
    // A new generation for each connection made here, so a handle to an earlier one at index 0 no
    // longer matches in Get.
    c->handle = {0, server_.generation + 1};
    c->address = "offline";
    c->slot = isServer() ? 1 : 0;
    c->welcomed = isServer();
    server_ = c->handle;
    connections_[0] = std::move(c);
  }
  HandlePacket(*connections_[0], packet.data(), packet.size(), now);
  // Replies would otherwise pile up, as nothing flushes them without a host.
  for (auto& c : connections_)
    if (c) c->out.clear();  // nowhere to send
}

void NetSession::Stop() {
  if (mode_ == NetMode::Off) return;
  if (!host_) {  // offline
    Unnetwork();
    connections_.clear();
    mode_ = NetMode::Off;
    welcomed_ = false;
    ended_ = true;
    localSlot_ = -1;
    return;
  }
  if (mode_ == NetMode::Client) {
    if (Connection* s = Get(server_); s && s->peer) {
      // The notice is flushed now because EndClient destroys the host straight after, and a
      // message still queued would be lost.
      enet_peer_disconnect(s->peer, static_cast<uint32_t>(NetReason::Left));
      enet_host_flush(host_);
    }
    EndClient(NetReasonText(NetReason::Left));
    return;
  }
  for (auto& c : connections_)
    if (c && c->peer) enet_peer_disconnect(c->peer, static_cast<uint32_t>(NetReason::ServerStopped));
  // As for a client, the goodbyes must leave before the host is destroyed below.
  enet_host_flush(host_);
  Unnetwork();
  connections_.clear();
  DestroyHost(host_);
  host_ = nullptr;
  mode_ = NetMode::Off;
  ended_ = true;
  endReason_ = NetReasonText(NetReason::ServerStopped);
  localSlot_ = -1;
  Debug::Log("Net: server stopped");
}

void NetSession::EndClient(const std::string& reason) {
  if (mode_ != NetMode::Client) return;
  // Both are copied before the reset below, because the event at the end still needs them.
  const bool wasWelcomed = welcomed_;
  const int slot = localSlot_;
  // Taken while the mode is still Client and the objects are still listed; once the mode is Off
  // the record is no longer written.
  UpdateRunRecord();
  Unnetwork();
  connections_.clear();
  if (host_) DestroyHost(host_);
  host_ = nullptr;
  mode_ = NetMode::Off;
  welcomed_ = false;
  ended_ = true;
  endReason_ = reason;
  localSlot_ = -1;
  if (wasWelcomed) Debug::Log("Net: disconnected: " + reason);  // a failed join is its caller's to tell
  // Raised after the state is reset, so handlers see an ended session. A join that was never
  // welcomed reports -1.
  onDisconnect.Invoke(wasWelcomed ? slot : -1, reason);
}

void NetSession::Unnetwork() {
  // The objects stay in the scene and just lose their net id and session, so destroying one later
  // sends nothing.
  for (auto& [netId, h] : identities_)
    if (NetIdentity* id = h.get()) id->Unbind();
  identities_.clear();
  localQueue_.clear();
}

// ---- the frame ---------------------------------------------------------------------------------------------

void NetSession::Receive(double now) {
  now_ = now;
  if (!host_) return;
  // The wait for an answer is measured from the first Receive, not from StartClient, so time spent
  // loading in between does not count.
  if (mode_ == NetMode::Client && connectStarted_ < 0) connectStarted_ = now;
  ServiceHost(now);
  // Servicing may have ended the session and destroyed the host.
  if (!host_) return;
  RunLocalQueue();
  if (isServer()) CheckHelloTimeouts(now);
  if (mode_ == NetMode::Client && !welcomed_ && now - connectStarted_ > config_.connectTimeout)
    EndClient("no answer");
  UpdateRunRecord();
}

void NetSession::ServiceHost(double now) {
  ENetEvent ev;
  // host_ is tested again on each round, because a disconnect handled below sets it to null. The
  // timeout of 0 makes the call return at once when nothing is waiting.
  while (host_ && enet_host_service(host_, &ev, 0) > 0) {
    const uintptr_t slot = ev.peer ? reinterpret_cast<uintptr_t>(ev.peer->data) : 0;  // index + 1; 0: not ours
    Connection* c = slot && slot <= connections_.size() ? connections_[slot - 1].get() : nullptr;
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (isServer()) {
          OnPeerConnected(ev.peer, now);
        } else if (c) {  // the server answered: introduce ourselves
          // The 0 keeps ENet's default retry limit. The lower bound is at most 5 seconds: a
          // peerTimeoutMs of 3000 gives 3000 for both, 10000 gives 5000 and 10000.
          enet_peer_timeout(ev.peer, 0, std::min<uint32_t>(5000, config_.peerTimeoutMs), config_.peerTimeoutMs);
          NetWriter w;
          w.Byte(static_cast<uint8_t>(NetMsg::Hello));
          w.Int(config_.version);
          w.Int(NetSchemaHash());
          Queue(*c, w);
          // Sent right away instead of waiting for the next Send.
          FlushConnection(*c);
          enet_host_flush(host_);
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (c && !c->closing) HandlePacket(*c, ev.packet->data, ev.packet->dataLength, now);
        // A received packet belongs to the receiver, so it is freed even when its connection is
        // closing and it was not read.
        enet_packet_destroy(ev.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (isServer()) {
          if (c) OnPeerGone(*c, ev.data ? static_cast<NetReason>(ev.data) : NetReason::None);
        } else {
          const auto reason = static_cast<NetReason>(ev.data);
          // Data of 0 means the peer gave no reason, as when it times out; the text then depends
          // on whether the join had succeeded.
          EndClient(ev.data ? NetReasonText(reason) : (welcomed_ ? "lost connection" : "no answer"));
        }
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

void NetSession::Send(double now) {
  now_ = now;
  if (!host_) return;
  // The small tolerance keeps a frame that rounding puts just short of the interval from being put
  // off to the next one.
  if (isServer() && now - lastSync_ + 1e-9 >= config_.sendInterval) {
    lastSync_ = now;
    WriteSyncs();
  }
  for (auto& c : connections_)
    if (c) FlushConnection(*c);
  enet_host_flush(host_);
  UpdateRunRecord();
}

void NetSession::WriteSyncs() {
  // With nobody listening the changes are still written and cleared below, but not sent. A spawn
  // message carries the full state, so these old changes are not needed later.
  const bool anyone = std::any_of(connections_.begin(), connections_.end(), [](auto& c) { return c && c->welcomed && !c->closing; });
  NetWriter w;
  for (auto& [netId, h] : identities_) {
    NetIdentity* id = h.get();
    if (!id) continue;
    w.Clear();
    w.Byte(static_cast<uint8_t>(NetMsg::Sync));
    w.Int(netId);
    bool changed = false;
    for (auto& ch : id->netComponents())
      if (NetComponent* nc = ch.get(); nc && nc->hasSyncFields()) {
        // Using |= instead of || makes WriteDelta run for each synced component even after one has
        // changed; the message holds a mask per component, and a missing one would shift what the
        // reader takes next.
        changed |= nc->WriteDelta(w);
        nc->ClearDirty();
      }
    if (changed && anyone) Broadcast(w);
  }
}

// ---- queueing and sending ------------------------------------------------------------------------------------

void NetSession::Queue(Connection& c, const NetWriter& message) {
  if (message.size() > kMaxMessageBytes) {
    Debug::LogError("Net: a message of " + std::to_string(message.size()) + " bytes is over the 4 KiB limit; not sent");
    return;
  }
  uint8_t length[5];
  size_t lengthBytes = 0;
  // Seven bits per byte, low bits first, with the top bit set while more follow: 300 becomes AC
  // 02. Five bytes are enough for 32 bits.
  for (uint32_t v = static_cast<uint32_t>(message.size());; v >>= 7) {  // the packed int form
    length[lengthBytes++] = static_cast<uint8_t>(v >= 0x80 ? (v | 0x80) : v);
    if (v < 0x80) break;
  }
  // A message is never split over two packets; one that would not fit opens the next.
  if (c.out.empty() || c.out.back().size() + lengthBytes + message.size() > kPacketBytes) c.out.emplace_back();
  auto& packet = c.out.back();
  packet.insert(packet.end(), length, length + lengthBytes);
  packet.insert(packet.end(), message.bytes().begin(), message.bytes().end());
  // Counted per recipient, so a broadcast to three clients adds three.
  stats_.sent++;
}

void NetSession::Broadcast(const NetWriter& message) {
  for (auto& c : connections_)
    if (c && c->welcomed && !c->closing) Queue(*c, message);
}

void NetSession::FlushConnection(Connection& c) {
  // What was queued for a closing or peerless connection is thrown away.
  if (c.out.empty() || !c.peer || c.closing) return c.out.clear();
  for (auto& bytes : c.out) {
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet when the send succeeds; on failure it is still ours to free.
    if (enet_peer_send(c.peer, 0, p) != 0) enet_packet_destroy(p);
  }
  c.out.clear();
}

NetSession::Connection* NetSession::Get(NetPeerHandle h) {
  // A handle may outlive its connection: an index out of range, an empty entry or another
  // generation all give null.
  if (h.index >= connections_.size()) return nullptr;
  Connection* c = connections_[h.index].get();
  return c && c->handle == h ? c : nullptr;
}

uint16_t NetSession::port() const { return host_ && isServer() ? host_->address.port : 0; }

uint64_t NetSession::wireBytesSent() const { return host_ ? host_->totalSentData : 0; }

// ---- objects -------------------------------------------------------------------------------------------------

GameObject* NetSession::Instantiate(const std::string& templatePath, const glm::vec3& position, const glm::quat& rotation) {
  GameObject* go = factory ? factory(templatePath, position, rotation) : nullptr;
  if (!go) return nullptr;
  // Spawn turns down an object without a template path, since the other side builds its copy from
  // it.
  if (auto* id = go->GetComponent<NetIdentity>()) id->SetTemplatePath(templatePath);
  return go;
}

bool NetSession::Spawn(GameObject* go, int ownerSlot, bool isPlayer) {
  if (!go) return false;
  if (!isServer()) {
    Debug::LogError("Net: Spawn of '" + go->name() + "': no server runs here");
    return false;
  }
  auto* id = go->GetComponent<NetIdentity>();
  // A net id other than 0 means it is already spawned, and a child is refused because the message
  // holds one root pose.
  if (!id || id->netId() != 0 || go->transform()->parent() || id->templatePath().empty()) {
    Debug::LogError("Net: Spawn of '" + go->name() + "': needs a root object with a NetIdentity made from a template, not yet spawned");
    return false;
  }
  // Binding comes first because WriteSpawn reads the net id and the component list. The spawn is
  // queued before the start callbacks, so on the ordered channel anything they send about this
  // object arrives after it.
  Register(id, nextNetId_++, ownerSlot, isPlayer, /*serverCopy=*/true);
  NetWriter w;
  WriteSpawn(w, id);
  Broadcast(w);
  for (auto& ch : id->netComponents())
    if (NetComponent* nc = ch.get()) {
      nc->OnStartServer();
      if (isClient()) nc->OnStartClient();
    }
  // A second pass, so that the other start callbacks have run on all components before any hears
  // that it is the local player's.
  if (id->isLocalPlayer())
    for (auto& ch : id->netComponents())
      if (NetComponent* nc = ch.get()) nc->OnStartLocalPlayer();
  return true;
}

void NetSession::Register(NetIdentity* id, uint32_t netId, int owner, bool isPlayer, bool serverCopy) {
  id->Bind(this, netId, owner, isPlayer, serverCopy);
  identities_.Put(netId, id);
}

void NetSession::WriteSpawn(NetWriter& w, NetIdentity* id) {
  w.Byte(static_cast<uint8_t>(NetMsg::Spawn));
  w.Int(id->netId());
  w.String(id->templatePath());
  // Shifted by one so that no owner, -1, travels as 0 and slot 0 as 1.
  w.Int(static_cast<uint32_t>(id->ownerSlot() + 1));
  w.Bool(id->isPlayer());
  w.Vector(id->transform()->position());
  w.Rotation(id->transform()->rotation());
  for (auto& ch : id->netComponents())
    if (NetComponent* nc = ch.get(); nc && nc->hasSyncFields()) {
      nc->WriteState(w);
      nc->ClearDirty();  // the spawn carries everything
    }
}

void NetSession::IdentityDestroyed(NetIdentity* id) {
  const uint32_t netId = id->netId();
  // An object that was unbound has net id 0, and one already removed is not found, so the Destroy
  // message goes out at most once.
  if (!netId || !identities_.Erase(netId)) return;
  if (isServer()) {
    NetWriter w;
    w.Byte(static_cast<uint8_t>(NetMsg::Destroy));
    w.Int(netId);
    Broadcast(w);
  }
}

std::vector<NetSession::IdentityTable::Entry>::const_iterator NetSession::IdentityTable::Lower(uint32_t id) const {
  // Gives the first entry not below id. With ids 2, 5 and 9, asking for 6 lands on 9, so callers
  // must compare the id, and that spot is also where 6 would be inserted.
  return std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint32_t v) { return e.first < v; });
}

void NetSession::IdentityTable::Put(uint32_t id, NetIdentity* identity) {
  // Lower returns a const iterator; its distance from the start is turned into one that can be
  // written through.
  auto it = entries_.begin() + (Lower(id) - entries_.begin());
  if (it != entries_.end() && it->first == id)
    it->second = identity;
  else
    entries_.insert(it, {id, identity});
}

bool NetSession::IdentityTable::Erase(uint32_t id) {
  auto it = Lower(id);
  if (it == entries_.end() || it->first != id) return false;
  entries_.erase(it);
  return true;
}

NetIdentity* NetSession::IdentityTable::Get(uint32_t id) const {
  auto it = Lower(id);
  // Also null when the entry is there but its object no longer lives.
  return it != entries_.end() && it->first == id ? it->second.get() : nullptr;
}

NetIdentity* NetSession::Find(uint32_t netId) const {
  return identities_.Get(netId);
}

std::vector<NetIdentity*> NetSession::Identities() const {
  // A copy in rising net id order, so callers may spawn or destroy objects while going through it.
  std::vector<NetIdentity*> out;
  for (auto& [netId, h] : identities_)
    if (NetIdentity* id = h.get()) out.push_back(id);
  return out;
}

int NetSession::playerCount() const {
  int n = 0;
  for (auto& [netId, h] : identities_)
    if (NetIdentity* id = h.get(); id && id->isPlayer()) ++n;
  return n;
}

std::vector<int> NetSession::connectedSlots() const {
  std::vector<int> out;
  // The host's own client has no Connection, so slot 0 is added by hand. A client gets an empty
  // list.
  if (mode_ == NetMode::Host) out.push_back(0);
  for (auto& c : connections_)
    if (c && c->welcomed && !c->closing && isServer()) out.push_back(c->slot);
  std::sort(out.begin(), out.end());
  return out;
}

void NetSession::UpdateRunRecord() const {
  // Nothing is written once the session is off, which keeps the last figures for the run line. A
  // server without a local client is reported as "host" too.
  if (!reportsRun || mode_ == NetMode::Off) return;
  NetRunRecord& r = NetRunRecord::Get();
  r.mode = mode_ == NetMode::Client ? "client" : "host";
  r.players = playerCount();
  r.stats = stats_;
}

}  // namespace tv
