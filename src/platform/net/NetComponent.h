#pragma once
// NetComponent: the base of components that send commands and remote calls or carry synchronized fields (declared
// with tv::NetMembers in their TV_COMPONENT body). A command called on a host runs at once; on a client it goes to
// the server, which runs it only for the object's owner. A remote call is made only on the server and runs on
// every client, the host's own at its next dispatch.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/net/NetCodec.h"
#include "platform/net/NetTypeTable.h"

namespace tv {

class NetIdentity;
class NetReader;
class NetWriter;

class NetComponent : public Component {
 public:
  NetIdentity* identity() const { return identity_.get(); }
  bool isServer() const;
  bool isClient() const;
  bool isLocalPlayer() const;
  bool hasAuthority() const;
  uint32_t netId() const;

  /// On this device's player object, right after it is made and before its Start.
  virtual void OnStartLocalPlayer() {}
  /// When a client (the host's included) first knows the object, before its Start.
  virtual void OnStartClient() {}
  /// On the server's copy when it is spawned.
  virtual void OnStartServer() {}

  /// Sends the command `method` (as declared) with `args`; see the class comment.
  template <class... A> void CallCommand(std::string_view method, A&&... args) {
    Call(NetCallKind::Command, method, {ToArg(std::forward<A>(args))...});
  }
  /// Sends the remote call `method` with `args` to every client.
  template <class... A> void CallRpc(std::string_view method, A&&... args) {
    Call(NetCallKind::Rpc, method, {ToArg(std::forward<A>(args))...});
  }

  /// The dirty bits of this component's synchronized fields (1, 2, 4, ... in declared order).
  uint32_t dirtyMask() const { return dirtyMask_; }
  void ClearDirty() { dirtyMask_ = 0; }
  /// Every synchronized field in order, no mask (the state a new copy starts from).
  void WriteState(NetWriter& w);
  bool ReadState(NetReader& r);
  /// The dirty mask as an int, then the fields whose bits are set, in bit order. False (nothing to send) for mask 0,
  /// which is still written.
  bool WriteDelta(NetWriter& w);
  /// Reads a change update; with `apply` false it only checks it.
  bool ReadDelta(NetReader& r, bool apply = true);
  bool hasSyncFields() const { return table_ && !table_->syncs.empty(); }
  const NetTable* netTable() const { return table_; }
  /// Gives the synchronized fields their bits (done when the object joins a session; tests call it directly).
  void BindSyncFields();

 private:
  friend class NetIdentity;
  friend class NetSession;
  static NetArg ToArg(float v) { return v; }
  static NetArg ToArg(double v) { return static_cast<float>(v); }
  static NetArg ToArg(int v) { return v; }
  static NetArg ToArg(bool v) { return v; }
  static NetArg ToArg(const char* v) { return std::string(v); }
  static NetArg ToArg(std::string v) { return NetArg(std::move(v)); }
  static NetArg ToArg(std::string_view v) { return std::string(v); }
  static NetArg ToArg(const glm::vec3& v) { return v; }
  static NetArg ToArg(const glm::quat& v) { return v; }
  static NetArg ToArg(const glm::vec4& v) { return v; }
  static NetArg ToArg(GameObject* v) { return v; }
  static NetArg ToArg(NetId v) { return v; }
  void Call(NetCallKind kind, std::string_view method, std::vector<NetArg> args);
  /// Applies a change update already checked by ReadDelta(r, false).
  void ApplyDelta(NetReader& r);

  Handle<NetIdentity> identity_;     // the root's identity, once the object joined a session
  uint32_t index_ = 0;               // position among the identity's net components
  const NetTable* table_ = nullptr;
  uint32_t dirtyMask_ = 0;
};

}  // namespace tv
