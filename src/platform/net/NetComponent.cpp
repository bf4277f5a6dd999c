/*
 * Routes named calls to the session and serializes a component's synchronized fields, both driven
 * by the NetTable of its type. A call is checked against the table and the local role, then handed
 * over with its method index. Field state travels either whole or as a dirty mask followed by the
 * changed fields. Incoming state is first checked on a copy of the reader, so bad data changes no
 * field. Binding must come before field traffic, because it sets the table and the dirty bits.
 */
#include "platform/net/NetComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"

namespace tv {

TV_COMPONENT(NetComponent, Component) {}

// Before the object has joined a session there is no identity: these role queries then answer
// false and netId gives 0.
bool NetComponent::isServer() const { return identity() && identity()->isServer(); }
bool NetComponent::isClient() const { return identity() && identity()->isClient(); }
bool NetComponent::isLocalPlayer() const { return identity() && identity()->isLocalPlayer(); }
bool NetComponent::hasAuthority() const { return identity() && identity()->hasAuthority(); }
uint32_t NetComponent::netId() const { return identity() ? identity()->netId() : 0; }

void NetComponent::BindSyncFields() {
  table_ = NetTableOf(TypeOf(this));
  dirtyMask_ = 0;
  if (!table_) return;
  for (size_t i = 0; i < table_->syncs.size(); ++i) {
    SyncVarBase* v = table_->syncs[i].var(this);
    // Field i gets bit i, so three fields use 1, 2 and 4. The mask pointer leads into this
    // component, which must stay at its address while bound.
    v->bit_ = 1u << i;
    v->mask_ = &dirtyMask_;
  }
}

void NetComponent::Call(NetCallKind kind, std::string_view method, std::vector<NetArg> args) {
  if (!table_) table_ = NetTableOf(TypeOf(this));
  const int index = table_ ? table_->FindMethod(method) : -1;
  // The kind must match as well, so a command's name passed to CallRpc is refused.
  if (index < 0 || table_->methods[index].kind != kind) {
    Debug::LogError(std::string(kind == NetCallKind::Command ? "Command " : "RPC ") + std::string(method) + ": " +
                    (TypeOf(this) ? TypeOf(this)->name : std::string("component")) + " declares no such " +
                    (kind == NetCallKind::Command ? "command" : "remote call"));
    return;
  }
  NetSession* s = identity() ? identity()->session() : nullptr;
  if (kind == NetCallKind::Command) {
    if (!s || !s->isClient()) {
      Debug::Log("Command function " + std::string(method) + " called on server.");
      return;
    }
    s->SendCommand(this, index, std::move(args));
  } else {
    if (!s || !s->isServer()) {
      Debug::Log("RPC Function " + std::string(method) + " called on client.");
      return;
    }
    s->SendRpc(this, index, std::move(args));
  }
}


void NetComponent::WriteState(NetWriter& w) {
  if (!table_) return;
  for (auto& f : table_->syncs) f.write(this, w);
}

bool NetComponent::ReadState(NetReader& r) {
  if (!table_) return true;
  // Copies only the position and error state, not the bytes. On failure the copy is assigned back
  // so the caller sees the error.
  NetReader check = r;  // all or nothing
  for (auto& f : table_->syncs)
    if (!f.read(this, check, false)) return r = check, false;
  for (auto& f : table_->syncs) f.read(this, r, true);
  return true;
}

bool NetComponent::WriteDelta(NetWriter& w) {
  // Written even when it is 0, so the reader finds a mask either way. The mask is not reset here;
  // ClearDirty does that.
  w.Int(dirtyMask_);
  if (!table_ || dirtyMask_ == 0) return false;
  for (size_t i = 0; i < table_->syncs.size(); ++i)
    if (dirtyMask_ & (1u << i)) table_->syncs[i].write(this, w);
  return true;
}

bool NetComponent::ReadDelta(NetReader& r, bool apply) {
  if (apply) {  // all or nothing: check the whole update on a copy first
    NetReader check = r;
    if (!ReadDelta(check, false)) {
      r = check;
      return false;
    }
    // r still stands before the mask, because only the copy has moved; ApplyDelta therefore reads
    // the mask again.
    ApplyDelta(r);
    return true;
  }
  uint32_t mask = 0;
  if (!r.Int(mask)) return false;
  const size_t n = table_ ? table_->syncs.size() : 0;
  // With three fields, mask 8 leaves 1 after the shift and is refused, while 7 leaves 0. The n <
  // 32 test is needed because shifting a 32-bit value by 32 is undefined.
  if (n < 32 && (mask >> n) != 0) return r.Fail("dirty mask names unknown fields");
  for (size_t i = 0; i < n; ++i)
    if ((mask & (1u << i)) && !table_->syncs[i].read(this, r, false)) return false;
  return true;
}

void NetComponent::ApplyDelta(NetReader& r) {
  uint32_t mask = 0;
  r.Int(mask);
  for (size_t i = 0; table_ && i < table_->syncs.size(); ++i)
    if (mask & (1u << i)) table_->syncs[i].read(this, r, true);
}

}  // namespace tv
