/*
 * Runs a scripted exchange over a live session and judges it from both ends. The client's player
 * sends numbered commands, the server's copy checks them, answers with calls and spawns movers,
 * and the client checks what came back. NetProbe gathers the server's tallies through
 * CommandArrived and the session's events, while the client's verdict is worked out from the
 * objects in its world. The run report asks for the result through Verdict.
 */
#include "platform/net/NetProbe.h"

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"
#include "platform/net/NetSession.h"

namespace tv {

TV_COMPONENT(NetProbePlayer, NetComponent) {
  NetMembers n(t);
  n.Command("CmdProbe", &NetProbePlayer::CmdProbe);
  n.Rpc("RpcProbe", &NetProbePlayer::RpcProbe);
}

TV_COMPONENT(NetProbeMover, NetComponent) {
  NetMembers n(t);
  n.Sync("index", &NetProbeMover::index);
  n.Sync("target", &NetProbeMover::target);
}

TV_COMPONENT(NetProbe, Component) {}

namespace {
constexpr int kCommandsPerFrame = 10;
// Payload(3) is (3, 6, 9). Whole numbers this small are exact in a float, so CmdProbe can compare
// with ==.
glm::vec3 Payload(int n) { return {float(n), 2.f * n, 3.f * n}; }
Handle<NetProbe> instance;
}  // namespace

// ---- the player --------------------------------------------------------------------------------------------

void NetProbePlayer::Update() {
  // A remote client's own player sends; the host only answers.
  if (!isLocalPlayer() || isServer() || forged) return;
  // Ten commands per update, so the 100 take ten updates. sent serves as both the number and the
  // payload seed.
  for (int i = 0; i < kCommandsPerFrame && sent < kCommands; ++i, ++sent) CallCommand("CmdProbe", sent, Payload(sent));
  if (sent < kCommands) return;
  // The host's player belongs to slot 0, so a command on it from this client is one the server
  // should refuse. The -1 lies outside the numbers 0 to 99 of the regular run.
  for (NetIdentity* id : identity()->session()->Identities())
    if (id->isPlayer() && id->ownerSlot() == 0)
      if (auto* hosts = id->GetComponent<NetProbePlayer>()) hosts->CallCommand("CmdProbe", -1, glm::vec3(0.f));
  // Set even when no host player was found, so the search is made once.
  forged = true;
}

void NetProbePlayer::CmdProbe(int n, glm::vec3 v) {
  const bool inOrder = n == nextCommand && v == Payload(n);
  // Follows the number that arrived, so after a gap the count goes on from there; the failure
  // itself is kept in the client's tally.
  nextCommand = n + 1;
  if (NetProbe* probe = NetProbe::Instance()) probe->CommandArrived(identity()->ownerSlot(), n, inOrder);
  CallRpc("RpcProbe", n);
  // Passes for n = 9, 19, ... 99, which gives k = 0 to 9 and so ten movers per client.
  if (n % 10 != 9) return;
  NetSession* s = identity()->session();
  const int k = n / 10;
  GameObject* go = s->Instantiate("Net/Probe", NetProbeMover::End(k) - glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
  if (!go) return;
  auto* mover = go->GetComponent<NetProbeMover>();
  if (mover) {
    // Set before Spawn, so the spawn message already carries both values.
    mover->index.Set(k);
    mover->target.Set(go->transform()->position());
  }
  // A refused spawn would otherwise leave an object that exists on the server alone.
  if (!s->Spawn(go, identity()->ownerSlot())) Object::Destroy(go);
}

void NetProbePlayer::RpcProbe(int n) {
  if (!isLocalPlayer()) return;  // every device hears it; the sender checks its own
  // Once false it stays false; ClientVerdict reads it at the end.
  if (n != nextCall) callsInOrder = false;
  nextCall = n + 1;
}

// ---- the probe object ----------------------------------------------------------------------------------------

void NetProbeMover::Update() {
  // The server raises y from 0 to 1 in ten updates: step 5 gives 0.5 and step 10 exactly 1, which
  // lets the client compare the last value with End by ==. Both sides then place the object from
  // target.
  if (isServer()) {
    if (steps_ < kSteps) {
      ++steps_;
      target.Set(End(index.get()) - glm::vec3(0, 1, 0) + glm::vec3(0, steps_ / float(kSteps), 0));
    }
  }
  transform()->SetPosition(target.get());
}

// ---- the tallies ---------------------------------------------------------------------------------------------

NetProbe* NetProbe::Instance() { return instance.get(); }

NetSession* NetProbe::Session() const {
  NetManager* m = GetComponent<NetManager>();
  return m ? m->lastSession() : nullptr;
}

void NetProbe::Awake() { instance = this; }

void NetProbe::Update() {
  NetSession* s = Session();
  // The verdict is stored while connected, because ending the session unbinds the identities that
  // ClientVerdict reads.
  if (s && s->mode() == NetMode::Client && s->isClient()) {
    wasClient_ = true;
    clientVerdict_ = ClientVerdict();
  }
  // A session is hooked once, known by its id; a later one started by the manager has a new id and
  // is hooked again.
  if (!s || s->id() == watched_ || !s->isServer()) return;
  watched_ = s->id();
  s->onConnect.Add(this, [this](int slot) {
    if (slot > 0) clients_.push_back({slot});
  });
  s->onCommandRefused.Add(this, [this](int slot, std::string method) {
    if (Client* c = Current(slot); c && method == "CmdProbe") c->forgedRefused = true;
  });
}

NetProbe::Client* NetProbe::Current(int slot) {
  // Newest first: should a slot join again, its latest entry takes the tally. Slot 0 has no entry,
  // so the host itself is not counted.
  for (auto it = clients_.rbegin(); it != clients_.rend(); ++it)
    if (it->slot == slot) return &*it;
  return nullptr;
}

void NetProbe::CommandArrived(int slot, int n, bool inOrder) {
  Client* c = Current(slot);
  if (!c) return;
  c->commands++;
  c->inOrder = c->inOrder && inOrder;
}

std::string NetProbe::Verdict() const {
  NetManager* m = GetComponent<NetManager>();
  NetSession* s = Session();
  if (!m || !s) return "fail:no_session";
  // Having been a client once keeps the client's view, live while connected and the stored one
  // afterwards.
  if (wasClient_ || s->mode() == NetMode::Client) return s->isClient() ? ClientVerdict() : clientVerdict_;
  if (clients_.empty()) return "fail:no_client_joined";
  for (const Client& c : clients_) {
    const std::string who = "client_" + std::to_string(c.slot);
    // The count must match exactly, so extra commands fail as well as missing ones.
    if (c.commands != NetProbePlayer::kCommands) return "fail:" + who + "_sent_" + std::to_string(c.commands) + "_of_100";
    if (!c.inOrder) return "fail:" + who + "_out_of_order";
    if (!c.forgedRefused) return "fail:" + who + "_forged_command_not_refused";
  }
  return "pass";
}

// Needs a session; both callers check for one first.
std::string NetProbe::ClientVerdict() const {
  NetSession* s = Session();
  NetProbePlayer* mine = nullptr;
  std::set<int> probes;
  int withAuthority = 0, atTheirEnd = 0;
  for (NetProbePlayer* p : FindObjectsOfType<NetProbePlayer>(true))
    if (p->identity() && p->identity()->isPlayer() && p->identity()->ownerSlot() == s->localSlot()) mine = p;
  for (NetProbeMover* p : FindObjectsOfType<NetProbeMover>(true)) {
    // Its own: probes of an earlier client stay in the world, ownerless.
    if (!p->identity() || p->identity()->session() != s || !p->hasAuthority()) continue;
    // The set holds distinct indices: ten movers of which two share an index give 9 here and fail.
    probes.insert(p->index.get());
    ++withAuthority;
    atTheirEnd += p->target.get() == NetProbeMover::End(p->index.get()) ? 1 : 0;
  }
  if (!mine) return "fail:no_player";
  if (mine->nextCall != NetProbePlayer::kCommands) return "fail:" + std::to_string(mine->nextCall) + "_of_100_calls";
  if (!mine->callsInOrder) return "fail:calls_out_of_order";
  if (withAuthority != 10 || probes.size() != 10) return "fail:" + std::to_string(probes.size()) + "_of_10_spawns_with_authority";
  if (atTheirEnd != 10) return "fail:" + std::to_string(atTheirEnd) + "_of_10_at_their_last_synced_values";
  return "pass";
}

// Without a probe in the scene the field's text is empty.
TV_RUN_REPORT(206, "probe", [] {
  NetProbe* p = NetProbe::Instance();
  return p ? p->Verdict() : std::string();
});

}  // namespace tv
