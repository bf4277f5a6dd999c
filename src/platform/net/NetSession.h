#pragma once
// NetSession: one ENet host and everything networked through it. As a server it hands out slots, spawns and
// destroys objects on every client, accepts commands only from an object's owner and sends remote calls and
// synchronized fields; as a client it makes and updates the copies. A host is a server with a local client: the
// same objects, no traffic. Sessions are plain objects (a NetManager owns one in a game), so tests and benchmarks
// run a server and a client in one process. The NetSystem drives every live session once per frame: Receive()
// right after input, Send() at the frame's end.
#include <cstdint>
#include <functional>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/net/NetCodec.h"
#include "platform/net/NetMessage.h"
#include "platform/net/NetTypeTable.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace tv {

class GameObject;
class NetIdentity;
class NetComponent;

struct NetConfig {
  int maxConnections = 4;            ///< remote players a server takes; one more is refused ("full")
  uint32_t version = kNetProtocolVersion;
  double sendInterval = 0.1;         ///< seconds between synchronized-field updates
  double connectTimeout = 10;        ///< seconds a client waits for the server's welcome
  double helloTimeout = 5;           ///< seconds a server waits for a new peer's handshake
  int floodLimit = 2000;             ///< messages a second a client may send
  int badLimit = 100;                ///< malformed messages a client may send in all
  uint32_t peerTimeoutMs = 10000;    ///< a silent peer is dropped after this (wall time)
  /// Share of received datagrams swallowed at random, as a lossy network would (fault trials; 0 in play). ENet
  /// resends what its reliable channel loses, so messages still arrive, later.
  double dropShare = 0;
  uint32_t dropSeed = 1;             ///< seeds the drops, so a lossy run repeats
};

enum class NetMode { Off, Server, Host, Client };

/// Counters of one session ("sent" and "received" count messages over the wire).
struct NetStats {
  uint64_t sent = 0, received = 0, refused = 0, dropped = 0;
};

/// A peer as a generation-checked handle: a stale one (its peer gone) finds nothing.
struct NetPeerHandle {
  uint32_t index = 0, generation = 0;
  bool operator==(const NetPeerHandle&) const = default;
};

class NetSession {
 public:
  explicit NetSession(NetConfig config = {});
  ~NetSession();
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  /// Listens on `port` (all interfaces); a host also has its local client in slot 0. False with `error` set.
  bool StartServer(uint16_t port, bool localClient, std::string& error);
  /// Connects to `address`:`port`; the client is active once the server's welcome arrives.
  bool StartClient(const std::string& address, uint16_t port, std::string& error);
  /// Starts without a socket, to replay recorded or made-up traffic (fuzzing): a server whose slot 1 is a
  /// welcomed remote connection, or a client its server has welcomed as slot 1. Stop ends it as usual.
  bool StartOffline(bool server);
  /// Handles `packet` as one packet arriving now: on an offline server from slot 1 (connected again if the last
  /// packet got it dropped), on an offline client from its server. Nothing for a session with a socket.
  void ReceivePacket(std::span<const uint8_t> packet, double now);
  /// Ends the session: a server tells every client, a client leaves. Objects stay, unnetworked.
  void Stop();

  /// Services ENet, completes handshakes, dispatches every message (and the host's own remote calls) in order.
  void Receive(double now);
  /// Writes synchronized-field updates when the send interval is over, then sends the frame's messages.
  void Send(double now);

  NetMode mode() const { return mode_; }
  bool isServer() const { return mode_ == NetMode::Server || mode_ == NetMode::Host; }
  /// A client runs here: the host's local one, or a welcomed remote client.
  bool isClient() const { return mode_ == NetMode::Host || (mode_ == NetMode::Client && welcomed_); }
  /// This device's slot: 0 on a host, the server's choice on a welcomed client, -1 otherwise.
  int localSlot() const { return localSlot_; }
  /// A session that ran and is over (the client lost or left its server, or it was stopped).
  bool ended() const { return ended_; }
  /// Why a client's connection ended or was refused ("full", "version", "no answer", ...).
  const std::string& endReason() const { return endReason_; }
  /// Slots with a player connection, the host's included, ascending.
  std::vector<int> connectedSlots() const;
  /// Player objects this session knows.
  int playerCount() const;
  const NetStats& stats() const { return stats_; }
  /// The port a server listens on (useful after starting on port 0: any free port).
  uint16_t port() const;
  /// Bytes ENet has put on the wire (benchmarks).
  uint64_t wireBytesSent() const;
  const NetConfig& config() const { return config_; }

  /// A connection completed its handshake (server: its slot; client: its own slot once welcomed).
  Event<int> onConnect;
  /// A connection ended, with the reason (server: the leaver's slot; client: its own slot, or -1 if never welcomed).
  Event<int, std::string> onDisconnect;
  /// A command was refused: the sender's slot and the method.
  Event<int, std::string> onCommandRefused;

  // ---- objects --------------------------------------------------------------------------------------------
  /// Makes an object from a template path at a pose; by default clones the resource template.
  std::function<GameObject*(const std::string& path, const glm::vec3&, const glm::quat&)> factory;
  /// Server: clones the template (recording its path on the identity) without spawning it yet.
  GameObject* Instantiate(const std::string& templatePath, const glm::vec3& position, const glm::quat& rotation);
  /// Server: makes `go` (root object with a NetIdentity) on every client at its pose with its state, owned by
  /// `ownerSlot` (-1: nobody). False, with a log line, where no server runs or the object cannot be spawned.
  bool Spawn(GameObject* go, int ownerSlot = -1, bool isPlayer = false);
  NetIdentity* Find(uint32_t netId) const;
  /// Writes the spawn message of `id` (kind byte included) as clients receive it, clearing its dirty bits.
  void WriteSpawn(NetWriter& w, NetIdentity* id);
  /// Every live identity, by ascending net id.
  std::vector<NetIdentity*> Identities() const;

  // ---- messages (NetComponent sends through these) --------------------------------------------------------
  void SendCommand(NetComponent* from, int method, std::vector<NetArg> args);
  void SendRpc(NetComponent* from, int method, std::vector<NetArg> args);

  uint32_t id() const { return id_; }
  static NetSession* FromId(uint32_t id);
  /// Live sessions in creation order.
  static const std::vector<NetSession*>& All();

  // Used by NetIdentity.
  void IdentityDestroyed(NetIdentity* identity);
  /// Set when this session's counters feed the run line (the NetManager's do).
  bool reportsRun = false;

 private:
  struct Connection;
  /// Identities by net id: a sorted array (ids come in rising order; lookups are the hot path of every message).
  class IdentityTable {
   public:
    using Entry = std::pair<uint32_t, Handle<NetIdentity>>;
    void Put(uint32_t id, NetIdentity* identity);
    bool Erase(uint32_t id);
    NetIdentity* Get(uint32_t id) const;
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    void clear() { entries_.clear(); }

   private:
    std::vector<Entry>::const_iterator Lower(uint32_t id) const;
    std::vector<Entry> entries_;
  };

  // server side (NetSessionServer.cpp)
  void OnPeerConnected(ENetPeer* peer, double now);
  void OnPeerGone(Connection& c, NetReason reason);
  void HandleHello(Connection& c, NetReader& r);
  void Refuse(Connection& c, NetReason reason);
  void SendWorldTo(Connection& c);
  void ReleaseLeaver(int slot);
  void CheckHelloTimeouts(double now);
  void Disconnect(Connection& c, NetReason reason);
  void WriteSyncs();
  // receiving and dispatch (NetSessionReceive.cpp)
  void HandlePacket(Connection& c, const uint8_t* data, size_t size, double now);
  bool HandleMessage(Connection* from, NetMsg kind, NetReader& r, std::string& why);
  bool HandleCall(Connection* from, NetMsg kind, NetReader& r, std::string& why);
  bool HandleSpawn(NetReader& r, std::string& why);
  bool ReadArgs(NetReader& r, const std::vector<NetType>& params, std::vector<NetArg>& out);
  void WriteArgs(NetWriter& w, const std::vector<NetArg>& args) const;
  void Bad(Connection* c, const std::string& why, double now);
  /// Logs about a peer at most once a second; the lines held back are counted on the next one.
  void LogLimited(Connection& c, std::string line);
  void RunLocalQueue();
  void ServiceHost(double now);
  // sending
  void Queue(Connection& c, const NetWriter& message);
  void Broadcast(const NetWriter& message);
  void FlushConnection(Connection& c);
  bool BeginCall(NetComponent* from, int method, const std::vector<NetArg>& args, const NetMethod*& m);
  Connection* Get(NetPeerHandle h);
  void EndClient(const std::string& reason);
  void Unnetwork();
  void Register(NetIdentity* id, uint32_t netId, int owner, bool isPlayer, bool serverCopy);
  void UpdateRunRecord() const;

  NetConfig config_;
  uint32_t id_ = 0;
  NetMode mode_ = NetMode::Off;
  ENetHost* host_ = nullptr;
  std::vector<std::unique_ptr<Connection>> connections_;  // index = peer handle index
  NetPeerHandle server_;            // client: its connection to the server
  IdentityTable identities_;
  uint32_t nextNetId_ = 1;
  std::vector<std::vector<uint8_t>> localQueue_;  // host: remote calls for its own client, run at the next dispatch
  double now_ = 0;
  double lastSync_ = -1e9;
  double connectStarted_ = 0;
  bool welcomed_ = false;
  bool ended_ = false;
  int localSlot_ = -1;
  std::string endReason_;
  NetStats stats_;
};

}  // namespace tv
