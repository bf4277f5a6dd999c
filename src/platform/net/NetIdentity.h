#pragma once
// NetIdentity: marks the root of a networked object and says what it is on this device: its net id, whether this
// is the server's copy, whether a client runs for it here, whose it is and whether it is this device's player.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class NetSession;
class NetComponent;

class NetIdentity : public Component {
 public:
  /// 0 while not networked (before its spawn, or after its session ended).
  uint32_t netId() const { return netId_; }
  /// This is the server's copy (the host's objects are the server's and its client's at once).
  bool isServer() const { return serverCopy_ && session() != nullptr; }
  /// A client runs on this device for it: a host's, or a welcomed client's copy.
  bool isClient() const;
  /// The player object of this device's connection.
  bool isLocalPlayer() const;
  /// This device may act for it: it owns it, or it is the server's copy of an object nobody owns.
  bool hasAuthority() const;
  /// The owning connection's slot (0 host, 1, ...), or -1.
  int ownerSlot() const { return ownerSlot_; }
  /// A connection's player object.
  bool isPlayer() const { return isPlayer_; }
  /// The template both sides make it from.
  const std::string& templatePath() const { return templatePath_; }
  void SetTemplatePath(std::string path) { templatePath_ = std::move(path); }
  /// The session it belongs to, or null.
  NetSession* session() const;
  /// Its networked components (on it and its children), in the order both sides index them.
  const std::vector<Handle<NetComponent>>& netComponents() const { return components_; }

  /// The identity with this net id in any live session (the oldest session first), or null.
  static NetIdentity* Find(uint32_t netId);

 protected:
  void OnDestroyCalled() override;

 private:
  friend class NetSession;
  void Bind(NetSession* session, uint32_t netId, int owner, bool isPlayer, bool serverCopy);
  void Unbind();

  uint32_t netId_ = 0;
  uint32_t sessionId_ = 0;
  int ownerSlot_ = -1;
  bool isPlayer_ = false;
  bool serverCopy_ = false;
  std::string templatePath_;
  std::vector<Handle<NetComponent>> components_;
};

}  // namespace tv
