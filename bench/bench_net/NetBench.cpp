// The network layer against bare ENet on loopback, in one process: remote calls host to client, and
// synchronized fields of many units. Run the pairs together:
//   bench_net --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <enet/enet.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

// Times four loopback benchmarks in two pairs, each setting the session layer beside hand-written
// ENet traffic. Both ends live in this thread, so nothing arrives unless a loop keeps servicing
// them; setup loops do so until the link and the spawned objects exist. The message pair runs on
// real time and waits for the last delivery. The sync pair advances a simulated clock by fixed
// frames and compares bytes sent by the server side, not speed alone.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The server's instance issues the calls and the client's copy runs them, leaving the latest index
// in `last` for the benchmark loop to watch.
class BenchCaller : public NetComponent {
 public:
  int calls = 0;
  int last = -1;
  void RpcHit(glm::vec3 at, int n) {
    ++calls;
    last = n;
    benchmark::DoNotOptimize(at);
  }
};
class BenchUnit : public NetComponent {
 public:
  SyncVar<glm::vec3> position;
};
// The string is the key that CallRpc passes, so the two must stay equal.
TV_COMPONENT(BenchCaller, NetComponent) { NetMembers(t).Rpc("RpcHit", &BenchCaller::RpcHit); }
TV_COMPONENT(BenchUnit, NetComponent) { NetMembers(t).Sync("position", &BenchUnit::position); }

/// A server and a connected client session in one engine.
struct SessionPair {
  // Members are destroyed in reverse order: the client, the server, the engine, then the asset
  // folder the engine was configured with.
  test::TempAssets assets;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<NetSession> server, client;

  SessionPair() {
    // The type names must match the components registered above, and the paths are the ones later
    // given to Spawn, without `resources/` and `.json`.
    assets.Write("resources/B/Caller.json", R"({"components": [{"type": "NetIdentity"}, {"type": "BenchCaller"}]})");
    assets.Write("resources/B/Unit.json", R"({"components": [{"type": "NetIdentity"}, {"type": "BenchUnit"}]})");
    EngineConfig config;
    config.assets = assets.root();
    engine = std::make_unique<Engine>(config);
    NetConfig nc;
    nc.maxConnections = 1;
    server = std::make_unique<NetSession>(nc);
    client = std::make_unique<NetSession>(nc);
    std::string error;
    // Port 0 lets the system pick a free port, so the server must start before its port() is
    // passed to the client.
    server->StartServer(0, /*localClient=*/false, error);
    client->StartClient("127.0.0.1", server->port(), error);
    while (!client->isClient() && !client->ended()) Pump();
  }
  // Both sides receive before either sends, so what the server sends here reaches the client in a
  // later Pump at the earliest.
  void Pump() {
    const double now = Now();
    server->Receive(now);
    client->Receive(now);
    server->Send(now);
    client->Send(now);
  }
  // Returns the server's object; the client's copy appears after further pumping, which callers
  // must wait for.
  GameObject* Spawn(const char* path, glm::vec3 at) {
    GameObject* go = server->Instantiate(path, at, glm::quat(1, 0, 0, 0));
    server->Spawn(go);
    return go;
  }
};

/// Bare ENet: a listening host and a connected client host.
struct BarePair {
  ENetHost* server = nullptr;
  ENetHost* client = nullptr;
  // The server's handle for the connected client, null until the handshake completes; both bare
  // benchmarks send through it.
  ENetPeer* toClient = nullptr;
  BarePair() {
    enet_initialize();
    ENetAddress any{ENET_HOST_ANY, 0};
    server = enet_host_create(&any, 1, 1, 0, 0);
    client = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress to;
    enet_address_set_host(&to, "127.0.0.1");
    to.port = server->address.port;
    // This just starts the handshake. Both hosts have to be serviced in turn before the server
    // reports the connection.
    enet_host_connect(client, &to, 1, 0);
    while (!toClient) {
      ENetEvent ev;
      while (enet_host_service(server, &ev, 0) > 0)
        if (ev.type == ENET_EVENT_TYPE_CONNECT) toClient = ev.peer;
      while (enet_host_service(client, &ev, 0) > 0) {
      }
    }
  }
  ~BarePair() {
    enet_host_destroy(client);
    enet_host_destroy(server);
  }
  /// Services both; returns the packets the client received.
  int Pump() {
    int got = 0;
    ENetEvent ev;
    while (enet_host_service(server, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    while (enet_host_service(client, &ev, 0) > 0)
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        ++got;
        // A received packet belongs to the receiver, so each one is destroyed once counted.
        enet_packet_destroy(ev.packet);
      }
    // Flushing pushes out queued packets and acknowledgements now instead of at the next service
    // call.
    enet_host_flush(server);
    enet_host_flush(client);
    return got;
  }
};

// One iteration: N remote calls (a vector and an int) from the server's object, until the client ran the last.
void BM_NetRemoteCalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SessionPair pair;
  GameObject* go = pair.Spawn("B/Caller", {0, 0, 0});
  auto* caller = go->GetComponent<BenchCaller>();
  BenchCaller* copy = nullptr;
  while (!copy) {
    pair.Pump();
    if (NetIdentity* id = pair.client->Find(go->GetComponent<NetIdentity>()->netId())) copy = id->GetComponent<BenchCaller>();
  }
  for (auto _ : state) {
    // Without this reset, `last` would still hold n - 1 from the previous iteration and the wait
    // below would end at once.
    copy->last = -1;
    for (int i = 0; i < n; ++i) caller->CallRpc("RpcHit", glm::vec3(i, 1, 2), i);
    while (copy->last != n - 1) pair.Pump();
  }
  state.counters["messages_per_s"] = benchmark::Counter(double(n) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NetRemoteCalls)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 17-byte payloads (12-byte vector + 5-byte int) as one reliable ENet packet each.
void BM_BareEnetMessages(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BarePair pair;
  uint8_t payload[17] = {};
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      std::memcpy(payload, &i, sizeof i);
      // ENet copies the payload into the packet, so the buffer can be reused for the next index
      // while earlier packets are still queued.
      enet_peer_send(pair.toClient, 0, enet_packet_create(payload, sizeof payload, ENET_PACKET_FLAG_RELIABLE));
    }
    int got = 0;
    while (got < n) got += pair.Pump();
  }
  state.counters["messages_per_s"] = benchmark::Counter(double(n) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareEnetMessages)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kFrames = 60;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kInterval = 0.1;

// One iteration: 60 frames (one second) in which every unit's synced vector changes every frame.
void BM_NetSyncUnits(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SessionPair pair;
  std::vector<BenchUnit*> units;
  for (int i = 0; i < n; ++i) units.push_back(pair.Spawn("B/Unit", {float(i), 0, 0})->GetComponent<BenchUnit>());
  while (static_cast<int>(pair.client->Identities().size()) < n) pair.Pump();
  // Starts from real time because setup pumped the sessions with Now(); simulated frames then
  // continue forward from there.
  double clock = Now();
  uint64_t bytes = 0;
  for (auto _ : state) {
    const uint64_t before = pair.server->wireBytesSent();
    for (int f = 0; f < kFrames; ++f) {
      clock += kFrame;
      // The frame number in y differs from the previous frame's, so every Set brings a new value.
      for (int i = 0; i < n; ++i) units[i]->position.Set({float(i), float(f), float(clock)});
      pair.server->Receive(clock);
      pair.client->Receive(clock);
      pair.server->Send(clock);
      pair.client->Send(clock);
    }
    bytes += pair.server->wireBytesSent() - before;
  }
  // Dividing by simulated seconds (60 frames of 1/60 s is 1 per iteration) makes the figure
  // independent of how fast the loop ran.
  state.counters["bytes_per_unit_s"] = double(bytes) / n / (state.iterations() * kFrames * kFrame);
}
BENCHMARK(BM_NetSyncUnits)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same state by hand: every interval one packet of a 4-byte id and 12 bytes per unit.
void BM_BareEnetSync(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BarePair pair;
  std::vector<uint8_t> packet(static_cast<size_t>(n) * 16);
  // The far-past lastSend makes the very first frame send.
  double clock = 0, lastSend = -1e9;
  uint64_t bytes = 0;
  for (auto _ : state) {
    // ENet's counter is 32 bits and may wrap; unsigned subtraction still gives the right
    // difference, e.g. from 4294967290 to 10 is 16.
    const uint32_t before = pair.server->totalSentData;
    for (int f = 0; f < kFrames; ++f) {
      clock += kFrame;
      // Six frames make 0.1 s, but summed rounding can fall just short; the 1e-9 keeps the send
      // from slipping to a seventh frame. That gives 10 sends per 60 frames, or 160 payload bytes
      // per unit each second.
      if (clock - lastSend + 1e-9 >= kInterval) {
        lastSend = clock;
        for (int i = 0; i < n; ++i) {
          const uint32_t id = static_cast<uint32_t>(i);
          const float v[3] = {float(i), float(f), float(clock)};
          std::memcpy(&packet[i * 16], &id, 4);
          std::memcpy(&packet[i * 16 + 4], v, 12);
        }
        // With 200 units this is 3200 bytes, above ENet's default MTU, so it travels as fragments
        // whose headers count in the total.
        enet_peer_send(pair.toClient, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
      }
      pair.Pump();
    }
    bytes += pair.server->totalSentData - before;
  }
  state.counters["bytes_per_unit_s"] = double(bytes) / n / (state.iterations() * kFrames * kFrame);
}
BENCHMARK(BM_BareEnetSync)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tv
