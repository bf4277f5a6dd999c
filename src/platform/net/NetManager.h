#pragma once
// NetManager: the scene's network manager. It starts a host (server plus local client, slot 0) or a client, makes
// one player object per connection from its player template at the start points in connection order (host
// first), owned by that connection, and reports connections coming and going.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldCodec.h"
#include "platform/net/NetSession.h"

namespace tv {

class NetManager : public Component {
 public:
  Prefab playerPrefab;                          ///< the player template (a root with a NetIdentity)
  std::vector<Handle<GameObject>> startPositions;  ///< slot i starts at entry i (wrapping); none: the template's pose
  int maxConnections = 4;                       ///< remote players; one more is refused ("full")
  std::string networkAddress = "127.0.0.1";     ///< what StartClient() joins
  int networkPort = 7777;                       ///< what StartHost() listens on and StartClient() joins
  float sendInterval = 0.1f;                    ///< seconds between synchronized-field updates
  bool logFailedJoins = true;                   ///< log a join that got no answer or was refused (the runner tells it itself)
  double dropShare = 0;                         ///< received datagrams swallowed at random (fault trials; NetConfig)
  uint32_t dropSeed = 1;

  /// Hosts on `port` (0: any free one; networkPort then holds it). False, with lastError(), when it cannot be opened.
  bool StartHost(int port);
  /// Connects to `address`:`port`; isClientActive() once the server has welcomed it.
  bool StartClient(const std::string& address, int port);
  void StartHost() { StartHost(networkPort); }
  void StartClient() { StartClient(networkAddress, networkPort); }
  void StopHost();
  void StopClient();

  bool isServerActive() const { return session_ && session_->isServer(); }
  bool isClientActive() const { return session_ && session_->isClient(); }
  /// The running session, or null.
  NetSession* session() const { return session_ && session_->mode() != NetMode::Off ? session_.get() : nullptr; }
  /// The last session, running or ended (null before the first start).
  NetSession* lastSession() const { return session_.get(); }
  const std::string& lastError() const { return lastError_; }

  /// A connection completed (server: its slot; client: this device's slot).
  Event<int> onConnect;
  /// A connection ended, with the reason (server: the leaver's slot; client: its own slot, -1 if never welcomed).
  Event<int, std::string> onDisconnect;

  /// The manager that started last and still lives, or null.
  static NetManager* Instance();

  void OnDestroy() override;

 private:
  bool Begin();
  void SpawnPlayer(int slot);

  std::unique_ptr<NetSession> session_;
  std::string lastError_;
  std::string joining_;  // "address:port" of the last join, for its failure line
};

}  // namespace tv
