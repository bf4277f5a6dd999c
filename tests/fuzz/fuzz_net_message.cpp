// Fuzz target: the input as one packet received by a server (from a welcomed client in slot 1) and by a client
// (from its server), each with a small table of objects whose component carries a command, a remote call and a
// synchronized field of every wire type. Nothing may crash; every message that decodes re-encodes to the same
// bytes (the reader takes only the one shortest form of each value); and, under AddressSanitizer, no single
// allocation made while a packet is handled is larger than the packet plus a log line.
//
// With FUZZ_SEEDS_OUT=FOLDER the program writes one packet of each message kind there and exits.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TV_FUZZ_ALLOCATION_HOOK 1
#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace tv {

/// Every wire type in each direction; the calls do nothing, so that what a packet costs is its own handling.
class FuzzNetAll : public NetComponent {
 public:
  void CmdAll(float, int, bool, std::string, glm::vec3, glm::quat, glm::vec4, GameObject*, NetId) {}
  void CmdNone() {}
  void RpcAll(float, int, bool, std::string, glm::vec3, glm::quat, glm::vec4, GameObject*, NetId) {}
  SyncVar<float> f;
  SyncVar<int> i;
  SyncVar<bool> b;
  SyncVar<std::string> s;
  SyncVar<glm::vec3> v;
  SyncVar<glm::quat> q;
  SyncVar<glm::vec4> c;
  SyncVar<NetId> id;
};

TV_COMPONENT(FuzzNetAll, NetComponent) {
  NetMembers n(t);
  n.Command("CmdAll", &FuzzNetAll::CmdAll);
  n.Command("CmdNone", &FuzzNetAll::CmdNone);
  n.Rpc("RpcAll", &FuzzNetAll::RpcAll);
  n.Sync("f", &FuzzNetAll::f).Sync("i", &FuzzNetAll::i).Sync("b", &FuzzNetAll::b).Sync("s", &FuzzNetAll::s);
  n.Sync("v", &FuzzNetAll::v).Sync("q", &FuzzNetAll::q).Sync("c", &FuzzNetAll::c).Sync("id", &FuzzNetAll::id);
}

}  // namespace tv

namespace {

using namespace tv;

constexpr const char* kPath = "Fuzz/All";

// ---- allocation watch -------------------------------------------------------------------------------------
bool watching = false;
size_t largest = 0;
size_t allowed = 0;  // the first allocation past it prints where it was made
#ifdef TV_FUZZ_ALLOCATION_HOOK
void OnMalloc(const volatile void*, size_t size) {
  if (!watching || size <= largest) return;
  largest = size;
  if (size > allowed) {
    watching = false;
    __sanitizer_print_stack_trace();
  }
}
void OnFree(const volatile void*) {}
#endif
struct Unwatched {  // making an object costs what the game's data says, not what the packet says
  bool was = watching;
  Unwatched() { watching = false; }
  ~Unwatched() { watching = was; }
};

GameObject* Make(const std::string& path, const glm::vec3& pos, const glm::quat& rot) {
  if (path != kPath) return nullptr;
  Unwatched quiet;
  GameObject* go = GameObject::Create("FuzzObject");
  go->AddComponent<NetIdentity>();
  go->AddComponent<FuzzNetAll>();
  go->transform()->SetPosition(pos);
  go->transform()->SetRotation(rot);
  return go;
}

// Lives to the end of the process, never destroyed (see fuzz_scene_loader.cpp).
Engine& TheEngine() {
  static Engine* engine = new Engine(EngineConfig{});
  return *engine;
}

// ---- framing and the reference decoder ----------------------------------------------------------------------
std::vector<uint8_t> Frame(NetMsg kind, const NetWriter& body) {
  NetWriter w;
  w.Int(static_cast<uint32_t>(body.size() + 1));
  w.Byte(static_cast<uint8_t>(kind));
  w.Bytes(body.bytes());
  return w.bytes();
}

// Reads one value of `t` and writes it again.
bool Copy(NetReader& r, NetWriter& w, NetType t) {
  NetArg a;
  uint32_t object = 0;
  if (!ReadNetArg(r, t, a, &object)) return false;
  WriteNetArg(w, a, object);
  return true;
}

const NetTable* TableOf(const NetSession& s, uint32_t netId, uint32_t comp) {
  NetIdentity* id = s.Find(netId);
  if (!id || comp >= id->netComponents().size()) return nullptr;
  NetComponent* nc = id->netComponents()[comp].get();
  return nc ? nc->netTable() : nullptr;
}

// Decodes a message body as its kind says, against `s`'s objects, writing every value again into `w`. False when
// the body is not one well-formed message that this decoder can follow to its end.
bool Recode(NetMsg kind, NetReader& r, NetWriter& w, const NetSession& s) {
  auto ints = [&](int n) {
    for (int k = 0; k < n; ++k)
      if (!Copy(r, w, NetType::Int)) return false;
    return true;
  };
  auto syncState = [&](const NetTable& table, bool masked) {
    uint32_t mask = ~0u;
    if (masked) {
      if (!r.Int(mask)) return false;
      w.Int(mask);
      if ((mask >> table.syncs.size()) != 0) return false;
    }
    for (size_t k = 0; k < table.syncs.size(); ++k)
      if ((mask & (1u << k)) && !Copy(r, w, table.syncs[k].type)) return false;
    return true;
  };
  const NetTable* all = NetTableOf(TypeRegistry::Find("FuzzNetAll"));
  switch (kind) {
    case NetMsg::Hello: if (!ints(2)) return false; break;
    case NetMsg::Welcome:
    case NetMsg::Destroy: if (!ints(1)) return false; break;
    case NetMsg::Owner: if (!ints(2)) return false; break;
    case NetMsg::Command:
    case NetMsg::Rpc: {
      uint32_t netId, comp, method;
      if (!r.Int(netId) || !r.Int(comp) || !r.Int(method)) return false;
      w.Int(netId), w.Int(comp), w.Int(method);
      const NetTable* table = TableOf(s, netId, comp);
      if (!table || method >= table->methods.size()) return false;
      for (NetType t : table->methods[method].params)
        if (!Copy(r, w, t)) return false;
      break;
    }
    case NetMsg::Sync: {
      uint32_t netId;
      if (!r.Int(netId)) return false;
      w.Int(netId);
      if (!s.Find(netId) || !syncState(*all, true)) return false;
      break;
    }
    case NetMsg::Spawn: {
      uint32_t netId;
      std::string path;
      if (!r.Int(netId) || !r.String(path)) return false;
      w.Int(netId), w.String(path);
      if (!ints(1) || !Copy(r, w, NetType::Bool) || !Copy(r, w, NetType::Vector) || !Copy(r, w, NetType::Rotation))
        return false;
      if (path != kPath || !syncState(*all, false)) return false;
      break;
    }
    default: return false;
  }
  return r.ExpectEnd();
}

// Every frame of `packet` that decodes must come out of the encoder byte for byte.
void CheckRoundTrips(std::span<const uint8_t> packet, const NetSession& s) {
  size_t pos = 0;
  while (pos < packet.size()) {
    NetReader frame(packet.subspan(pos));
    uint32_t length = 0;
    if (!frame.Int(length) || length == 0 || length > frame.remaining()) return;
    const size_t start = pos;
    pos += frame.position();
    NetReader r(packet.subspan(pos + 1, length - 1));
    const auto kind = static_cast<NetMsg>(packet[pos]);
    pos += length;
    NetWriter body;
    if (!Recode(kind, r, body, s)) continue;
    const std::vector<uint8_t> again = Frame(kind, body);
    const std::vector<uint8_t> original(packet.begin() + start, packet.begin() + pos);
    fuzz::Check(again == original, "message of kind " + std::to_string(int(kind)) + " at byte " +
                                       std::to_string(start) + " decodes but re-encodes differently");
  }
}

// ---- the two sides ----------------------------------------------------------------------------------------
struct Sides {
  NetSession server, client;
  std::vector<Handle<GameObject>> objects;

  Sides() {
    server.factory = client.factory = Make;
    server.StartOffline(true);
    client.StartOffline(false);
    // 1: slot 1's player, 2: nobody's, 3: another slot's player; the client gets the same three.
    const int owners[] = {1, -1, 2};
    std::vector<uint8_t> spawns;
    for (int owner : owners) {
      GameObject* go = server.Instantiate(kPath, {1, 2, 3}, glm::quat(1, 0, 0, 0));
      server.Spawn(go, owner, owner >= 0);
      objects.push_back(go);
      const std::vector<uint8_t> frame = SpawnFrame(go->GetComponent<NetIdentity>());
      spawns.insert(spawns.end(), frame.begin(), frame.end());
    }
    client.ReceivePacket(spawns, 0);
    for (NetIdentity* id : client.Identities()) objects.push_back(id->gameObject());
  }
  ~Sides() {
    server.Stop();
    client.Stop();
    for (auto& h : objects)
      if (GameObject* go = h.get()) Object::Destroy(go);
  }
  // The spawn message the server sends, framed.
  std::vector<uint8_t> SpawnFrame(NetIdentity* id) {
    NetWriter m;
    server.WriteSpawn(m, id);
    NetWriter w;
    w.Int(static_cast<uint32_t>(m.size()));
    w.Bytes(m.bytes());
    return w.bytes();
  }
};

void WriteSeeds(const std::string& folder) {
  auto save = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  auto all = [](NetWriter& b) {
    b.Float(1.5f), b.Int(static_cast<uint32_t>(-7)), b.Bool(true), b.String("Fuzz 关卡"), b.Vector({1, 2, 3});
    b.Rotation(glm::quat(1, 0, 0, 0)), b.Colour({0.1f, 0.2f, 0.3f, 1}), b.Int(2), b.Int(3);
  };
  NetWriter b;
  b.Int(kNetProtocolVersion), b.Int(NetSchemaHash());
  save("hello", Frame(NetMsg::Hello, b));
  b.Clear(), b.Int(1);
  save("welcome", Frame(NetMsg::Welcome, b));
  b.Clear(), b.Int(1), b.Int(0), b.Int(0), all(b);
  save("command", Frame(NetMsg::Command, b));
  b.Clear(), b.Int(1), b.Int(0), b.Int(1);
  std::vector<uint8_t> two = Frame(NetMsg::Command, b);
  b.Clear(), b.Int(3), b.Int(0), b.Int(1);  // another player's object: refused
  const std::vector<uint8_t> forged = Frame(NetMsg::Command, b);
  two.insert(two.end(), forged.begin(), forged.end());
  save("commands", two);
  b.Clear(), b.Int(2), b.Int(0), b.Int(2), all(b);
  save("rpc", Frame(NetMsg::Rpc, b));
  b.Clear(), b.Int(2), b.Int(0xFF), b.Float(2.5f), b.Int(9), b.Bool(false), b.String("x"), b.Vector({4, 5, 6});
  b.Rotation(glm::quat(0, 1, 0, 0)), b.Colour({1, 1, 1, 1}), b.Int(1);
  save("sync", Frame(NetMsg::Sync, b));
  b.Clear(), b.Int(9), b.String(kPath), b.Int(0), b.Bool(false), b.Vector({0, 0, 0}), b.Rotation(glm::quat(1, 0, 0, 0));
  b.Float(0), b.Int(0), b.Bool(false), b.String(""), b.Vector({0, 0, 0}), b.Rotation(glm::quat(1, 0, 0, 0));
  b.Colour({0, 0, 0, 0}), b.Int(0);
  save("spawn", Frame(NetMsg::Spawn, b));
  b.Clear(), b.Int(2), b.Int(0);
  save("owner", Frame(NetMsg::Owner, b));
  b.Clear(), b.Int(2);
  save("destroy", Frame(NetMsg::Destroy, b));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef TV_FUZZ_ALLOCATION_HOOK
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
  if (const char* folder = std::getenv("FUZZ_SEEDS_OUT")) {
    fuzz::QuietLog log;
    TheEngine();
    WriteSeeds(folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  Engine& engine = TheEngine();
  const std::span<const uint8_t> packet(data, size);
  {
    log.Clear();
    Sides sides;
    CheckRoundTrips(packet, sides.server);
    CheckRoundTrips(packet, sides.client);
    for (NetSession* s : {&sides.server, &sides.client}) {
      largest = 0;
      allowed = size + 1024;
      watching = true;
      s->ReceivePacket(packet, 1.0);
      watching = false;
      fuzz::Check(largest <= allowed, "handling a packet of " + std::to_string(size) + " bytes allocated " +
                                              std::to_string(largest) + " bytes at once");
    }
  }
  engine.Step();  // releases the destroyed objects
  return 0;
}
