// Reading what arrives: framing, shape checks, limits, and dispatch to the handlers.
#include <enet/enet.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"

namespace tv {

// A packet holds messages back to back, each a length followed by that many bytes, the first of
// which is the kind. Length 5 means one kind byte and 4 bytes of body. A message its handler
// rejects costs only itself.
void NetSession::HandlePacket(Connection& conn, const uint8_t* data, size_t size, double now) {
  const NetPeerHandle handle = conn.handle;
  if (size == 0) return Bad(&conn, "empty packet", now);
  size_t pos = 0;
  while (pos < size) {
    // A handler may disconnect the sender, which frees its Connection, so the pointer is looked up
    // again for each message. Once the handle finds nothing, the remaining messages are dropped.
    Connection* c = Get(handle);
    if (!c || c->closing) return;
    if (isServer()) {  // flood limit: messages in the current second
      // The window restarts at the first message after a full second instead of sliding. With a
      // limit of 2000, message 2001 of one window disconnects the sender. Messages count before
      // they are parsed, so malformed ones count too.
      if (c->windowStart < 0 || now - c->windowStart >= 1.0) c->windowStart = now, c->windowCount = 0;
      if (++c->windowCount > config_.floodLimit) {
        Debug::Log("Net: " + c->Name() + " sent over " + std::to_string(config_.floodLimit) + " messages in a second; disconnected");
        return Disconnect(*c, NetReason::Flood);
      }
    }
    NetReader frame(std::span<const uint8_t>(data + pos, size - pos));
    uint32_t length = 0;
    if (!frame.Int(length)) return Bad(c, std::string("message length ") + frame.error(), now);
    pos += frame.position();
    // A frame that cannot be trusted loses the rest of the packet: its boundaries are unknown.
    if (length == 0) return Bad(c, "empty message", now);
    if (length > kMaxMessageBytes) return Bad(c, "message over 4 KiB", now);
    // Only the length prefix has been consumed, so pos stands at the kind byte. Comparing with the
    // bytes left avoids a sum that could overflow.
    if (length > size - pos) return Bad(c, "truncated message", now);
    std::span<const uint8_t> body(data + pos + 1, length - 1);
    const auto kind = static_cast<NetMsg>(data[pos]);
    // Stepping past the message before dispatch keeps the loop on message boundaries, whatever the
    // handler reads or rejects.
    pos += length;
    stats_.received++;
    NetReader r(body);
    std::string why;
    if (!HandleMessage(c, kind, r, why)) {
      if (Connection* still = Get(handle)) Bad(still, why, now);
    }
  }
}

// False means malformed or out of place, and HandlePacket hands `why` to Bad. A well-formed
// message for an object unknown on this side returns true, since the object may have gone while
// the message was under way.
bool NetSession::HandleMessage(Connection* from, NetMsg kind, NetReader& r, std::string& why) {
  auto fail = [&](const char* fallback) {
    why = r.error() ? r.error() : fallback;
    return false;
  };
  if (isServer()) {
    if (from && !from->welcomed && kind != NetMsg::Hello) return fail("message before the handshake");
    switch (kind) {
      case NetMsg::Hello: {
        // Copied now because HandleHello can drop the connection and leave `from` dangling.
        const NetPeerHandle h = from->handle;
        HandleHello(*from, r);
        if (!r.ok() && Get(h)) return fail("bad handshake");
        return true;
      }
      case NetMsg::Command:
      // A server runs no remote call from a peer; it still goes to HandleCall, whose error names
      // the method.
      case NetMsg::Rpc: return HandleCall(from, kind, r, why);
      default: return fail("unknown kind for a server");
    }
  }
  if (!welcomed_ && kind != NetMsg::Welcome) return fail("message before the handshake");
  switch (kind) {
    case NetMsg::Welcome: {
      uint32_t slot = 0;
      r.Int(slot);
      if (!r.ExpectEnd()) return fail("bad welcome");
      if (welcomed_) return fail("welcome repeated");
      // Set before the event, so onConnect handlers already see isClient() true and their slot.
      welcomed_ = true;
      localSlot_ = static_cast<int>(slot);
      Debug::Log("Net: connected as slot " + std::to_string(slot));
      onConnect.Invoke(localSlot_);
      return true;
    }
    case NetMsg::Spawn: return HandleSpawn(r, why);
    case NetMsg::Destroy: {
      uint32_t netId = 0;
      r.Int(netId);
      if (!r.ExpectEnd()) return fail("bad destroy");
      if (NetIdentity* id = Find(netId)) Object::Destroy(id->gameObject());
      return true;  // a copy this client dropped already: nothing to do
    }
    case NetMsg::Owner: {
      uint32_t netId = 0, owner = 0;
      r.Int(netId);
      r.Int(owner);
      if (!r.ExpectEnd()) return fail("bad owner");
      // Owners travel as slot plus one, so an unsigned number can also say nobody: 0 becomes -1, 1
      // the host's slot 0, 2 slot 1.
      if (NetIdentity* id = Find(netId)) id->ownerSlot_ = static_cast<int>(owner) - 1;
      return true;
    }
    case NetMsg::Command:
    case NetMsg::Rpc: return HandleCall(from, kind, r, why);
    case NetMsg::Sync: {
      uint32_t netId = 0;
      if (!r.Int(netId)) return fail("bad update");
      NetIdentity* id = Find(netId);
      if (!id) return true;
      // Check the whole update before any field changes.
      NetReader check = r;
      // `check` is a copy, so r stays at the first component's delta for the applying pass. Both
      // passes must visit the same components in the same order, or bytes would land in the wrong
      // fields.
      for (auto& ch : id->netComponents())
        if (NetComponent* nc = ch.get(); nc && nc->hasSyncFields() && !nc->ReadDelta(check, /*apply=*/false)) return fail("bad update");
      if (!check.ExpectEnd()) return fail("bad update");
      for (auto& ch : id->netComponents())
        if (NetComponent* nc = ch.get(); nc && nc->hasSyncFields()) nc->ApplyDelta(r);
      return true;
    }
    default: return fail("unknown kind for a client");
  }
}

// Resolves net id, component index and method index to a declared method, then reads its arguments
// and calls it. `from` is null for the host's own queued calls.
bool NetSession::HandleCall(Connection* from, NetMsg kind, NetReader& r, std::string& why) {
  uint32_t netId = 0, comp = 0, method = 0;
  r.Int(netId);
  r.Int(comp);
  r.Int(method);
  if (!r.ok()) return why = r.error(), false;
  NetIdentity* id = Find(netId);
  if (!id) return true;  // gone on this side (destroyed, or a copy dropped): later messages for it drop quietly
  NetComponent* nc = comp < id->netComponents().size() ? id->netComponents()[comp].get() : nullptr;
  if (!nc) return why = "unknown component", false;
  const NetTable* table = nc->netTable();
  if (!table || method >= table->methods.size()) return why = "unknown method", false;
  const NetMethod& m = table->methods[method];
  const NetCallKind expected = kind == NetMsg::Command ? NetCallKind::Command : NetCallKind::Rpc;
  // The side and ownership checks below go by the message kind, so it has to agree with the kind
  // the method was declared with.
  if (m.kind != expected) return why = "unknown method", false;
  // The wrong side: a command reaching a client, a remote call reaching a server from a peer.
  if (kind == NetMsg::Command && !isServer()) return why = "Command " + m.name + " called on client.", false;
  // A host is a server too; the null `from` is what lets its own queued calls through.
  if (kind == NetMsg::Rpc && (from != nullptr && isServer())) return why = "RPC " + m.name + " called on server.", false;
  std::vector<NetArg> args;
  // Arguments are read before ownership is checked, so a malformed command is a bad message
  // whoever sent it.
  if (!ReadArgs(r, m.params, args) || !r.ExpectEnd()) return why = r.error(), false;
  if (kind == NetMsg::Command && from && id->ownerSlot() != from->slot) {
    stats_.refused++;
    LogLimited(*from, "Net: refused " + m.name + " from " + from->Name() + ": it does not own object " + std::to_string(netId));
    onCommandRefused.Invoke(from->slot, m.name);
    // The command was well formed, so true keeps the refusal out of the sender's bad count.
    return true;
  }
  m.call(nc, args);
  return true;
}

bool NetSession::ReadArgs(NetReader& r, const std::vector<NetType>& params, std::vector<NetArg>& out) {
  out.resize(params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    uint32_t objectId = 0;
    if (!ReadNetArg(r, params[i], out[i], &objectId)) return false;
    if (params[i] == NetType::Object && objectId) {
      NetIdentity* id = Find(objectId);
      // An id unknown on this side becomes null, so a networked method must expect null for an
      // object argument.
      out[i] = id ? id->gameObject() : nullptr;
    }
  }
  return true;
}

void NetSession::WriteArgs(NetWriter& w, const std::vector<NetArg>& args) const {
  for (const NetArg& a : args) {
    uint32_t objectId = 0;
    // The id stays 0 for a null pointer, an object without an identity or one from another
    // session; ReadArgs looks nothing up for 0.
    if (auto* go = std::get_if<GameObject*>(&a); go && *go)
      if (auto* id = (*go)->GetComponent<NetIdentity>(); id && id->session() == this) objectId = id->netId();
    WriteNetArg(w, a, objectId);
  }
}

// The bad count covers the connection's whole life: with a limit of 100, the hundredth bad message
// disconnects. The connection may be freed on return, so callers must not use `c` afterwards.
void NetSession::Bad(Connection* c, const std::string& why, double now) {
  stats_.dropped++;
  const bool exact = why.ends_with(" called on server.") || why.ends_with(" called on client.");
  if (!c) {  // the host's own queue: a fault in this program, always told
    Debug::LogError("Net: dropped a local message: " + why);
    return;
  }
  LogLimited(*c, exact ? why : "Net: dropped a message from " + c->Name() + ": " + why);
  if (isServer() && ++c->bad >= config_.badLimit) {
    Debug::Log("Net: " + c->Name() + " sent " + std::to_string(c->bad) + " bad messages; disconnected");
    Disconnect(*c, NetReason::BadMessages);
  }
}

// With a line logged at 5.0, those at 5.2 and 5.9 are held back, and one at 6.1 is printed with "2
// more". Held lines are only counted, so their text is lost.
void NetSession::LogLimited(Connection& c, std::string line) {
  if (now_ - c.lastLog < 1.0) {
    c.unlogged++;
    return;
  }
  if (c.unlogged) line += " (" + std::to_string(c.unlogged) + " more since the last line)";
  Debug::Log(line);
  c.lastLog = now_;
  c.unlogged = 0;
}

// Builds the copy in an order that can be undone: nothing is registered and no callback runs until
// the whole message has been read.
bool NetSession::HandleSpawn(NetReader& r, std::string& why) {
  uint32_t netId = 0, owner = 0;
  std::string path;
  bool isPlayer = false;
  glm::vec3 pos{0.f};
  glm::quat rot{1.f, 0.f, 0.f, 0.f};
  // The order must match what WriteSpawn writes. Errors are checked once, after the last field.
  r.Int(netId), r.String(path), r.Int(owner), r.Bool(isPlayer), r.Vector(pos), r.Rotation(rot);
  if (!r.ok()) return why = r.error(), false;
  // Zero is reserved: object arguments use it for no object.
  if (netId == 0 || Find(netId)) return why = "spawn of a net id in use", false;
  GameObject* go = factory ? factory(path, pos, rot) : nullptr;
  if (!go) return why = "spawn of an unknown template '" + path + "'", false;
  auto* id = go->GetComponent<NetIdentity>();
  if (!id) {
    Object::Destroy(go);
    return why = "template '" + path + "' has no NetIdentity", false;
  }
  id->SetTemplatePath(path);
  id->Bind(this, netId, static_cast<int>(owner) - 1, isPlayer, /*serverCopy=*/false);
  for (auto& ch : id->netComponents())
    if (NetComponent* nc = ch.get(); nc && nc->hasSyncFields()) nc->ReadState(r);
  // The object is not in identities_ yet, so unbinding and destroying it undoes the spawn.
  if (!r.ExpectEnd()) {
    id->Unbind();
    Object::Destroy(go);
    return why = std::string("spawn of '") + path + "': " + r.error(), false;
  }
  // Registered before the callbacks, so Find already returns the object inside OnStartClient.
  identities_.Put(netId, id);
  for (auto& ch : id->netComponents())
    if (NetComponent* nc = ch.get()) nc->OnStartClient();
  // A separate pass, so every component has had OnStartClient before the first OnStartLocalPlayer.
  if (id->isLocalPlayer())
    for (auto& ch : id->netComponents())
      if (NetComponent* nc = ch.get()) nc->OnStartLocalPlayer();
  return true;
}

void NetSession::RunLocalQueue() {
  if (localQueue_.empty()) return;
  std::vector<std::vector<uint8_t>> queue;
  // Calls made by a running call go into the emptied member and wait for the next dispatch, so
  // this loop ends and its vector does not change under it.
  queue.swap(localQueue_);
  for (auto& bytes : queue) {
    NetReader r(std::span<const uint8_t>(bytes.data() + 1, bytes.size() - 1));
    std::string why;
    if (!HandleCall(nullptr, static_cast<NetMsg>(bytes[0]), r, why)) Bad(nullptr, why, now_);
    // A call may have ended the session; the rest of its queue is then dropped.
    if (!host_) return;
  }
}

// ---- sending calls -------------------------------------------------------------------------------------------

bool NetSession::BeginCall(NetComponent* from, int method, const std::vector<NetArg>& args, const NetMethod*& m) {
  // `method` must be a valid index into the component's table; `m` is set even when the check
  // fails.
  m = &from->netTable()->methods[method];
  // Count and types must match exactly, with no conversion, because the receiver reads by the
  // declared types.
  bool same = args.size() == m->params.size();
  for (size_t i = 0; same && i < args.size(); ++i) same = NetTypeOf(args[i]) == m->params[i];
  if (!same) {
    std::string want, got;
    for (NetType t : m->params) want += std::string(want.empty() ? "" : ", ") + NetTypeName(t);
    for (auto& a : args) got += std::string(got.empty() ? "" : ", ") + NetTypeName(NetTypeOf(a));
    Debug::LogError(m->name + " takes (" + want + "), not (" + got + "); not sent");
  }
  return same;
}

void NetSession::SendCommand(NetComponent* from, int method, std::vector<NetArg> args) {
  const NetMethod* m = nullptr;
  if (!BeginCall(from, method, args, m)) return;
  // The command finishes before SendCommand returns, whereas a host's remote call waits in
  // localQueue_.
  if (mode_ == NetMode::Host) {  // the server is here: run it now, no traffic
    m->call(from, args);
    return;
  }
  Connection* s = Get(server_);
  if (!s) return;
  NetWriter w;
  w.Byte(static_cast<uint8_t>(NetMsg::Command));
  w.Int(from->netId());
  // HandleCall uses this to index netComponents(), so both sides need the same component order.
  w.Int(from->index_);
  w.Int(static_cast<uint32_t>(method));
  WriteArgs(w, args);
  Queue(*s, w);
}

void NetSession::SendRpc(NetComponent* from, int method, std::vector<NetArg> args) {
  const NetMethod* m = nullptr;
  if (!BeginCall(from, method, args, m)) return;
  NetWriter w;
  w.Byte(static_cast<uint8_t>(NetMsg::Rpc));
  w.Int(from->netId());
  w.Int(from->index_);
  w.Int(static_cast<uint32_t>(method));
  WriteArgs(w, args);
  Broadcast(w);
  // Kept without a length prefix: RunLocalQueue takes byte 0 as the kind and the rest as the body.
  if (mode_ == NetMode::Host) localQueue_.push_back(w.bytes());
}

}  // namespace tv
