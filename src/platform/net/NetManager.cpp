/*
 * Wraps one NetSession at a time for the scene. Both start calls go through Begin, which stops the
 * previous session, builds a new one from the fields and forwards its events; the port is checked
 * and opened after that. On a server, the connect event is also what spawns the player for a slot.
 */
#include "platform/net/NetManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"

namespace tv {

TV_COMPONENT(NetManager, Component) {
  t.Field("playerPrefab", &NetManager::playerPrefab);
  t.Field("startPositions", &NetManager::startPositions);
  t.Field("maxConnections", &NetManager::maxConnections);
  t.Field("networkAddress", &NetManager::networkAddress);
  t.Field("networkPort", &NetManager::networkPort);
  t.Field("sendInterval", &NetManager::sendInterval);
  t.Method("StartHost", static_cast<void (NetManager::*)()>(&NetManager::StartHost));
  t.Method("StartClient", static_cast<void (NetManager::*)()>(&NetManager::StartClient));
  t.Method("StopHost", &NetManager::StopHost);
  t.Method("StopClient", &NetManager::StopClient);
}

namespace {
Handle<NetManager> instance;
}

NetManager* NetManager::Instance() { return instance.get(); }

bool NetManager::Begin() {
  if (session_) session_->Stop();
  NetConfig config;
  // A negative count becomes 0, and an interval that is not above zero falls back to 0.1 seconds.
  config.maxConnections = maxConnections < 0 ? 0 : maxConnections;
  config.sendInterval = sendInterval > 0 ? sendInterval : 0.1;
  config.dropShare = dropShare;
  config.dropSeed = dropSeed;
  session_ = std::make_unique<NetSession>(config);
  session_->reportsRun = true;
  // Must be attached before the start call: hosting raises onConnect(0) from inside StartServer,
  // and that is what makes the host's own player.
  session_->onConnect.Add(this, [this](int slot) {
    if (session_->isServer()) SpawnPlayer(slot);
    onConnect.Invoke(slot);
  });
  session_->onDisconnect.Add(this, [this](int slot, std::string reason) {
    if (slot < 0 && logFailedJoins) Debug::Log("Net: could not join " + joining_ + ": " + reason);
    onDisconnect.Invoke(slot, reason);
  });
  instance = this;
  lastError_.clear();
  return true;
}

bool NetManager::StartHost(int port) {
  Begin();
  // The range is checked before the cast, since 65536 would wrap to 0 and open any free port. In
  // that case lastError_ is still empty and gets its text below.
  if (port < 0 || port > 65535 || !session_->StartServer(static_cast<uint16_t>(port), /*localClient=*/true, lastError_)) {
    if (lastError_.empty()) lastError_ = "no port " + std::to_string(port);
    Debug::LogError("Net: " + lastError_);
    return false;
  }
  networkPort = session_->port();
  return true;
}

bool NetManager::StartClient(const std::string& address, int port) {
  Begin();
  // Set after Begin, because stopping a join still in progress logs its failure with the old text.
  joining_ = address + ":" + std::to_string(port);
  if (port <= 0 || port > 65535 || !session_->StartClient(address, static_cast<uint16_t>(port), lastError_)) {
    if (lastError_.empty()) lastError_ = "no port " + std::to_string(port);
    Debug::LogError("Net: " + lastError_);
    return false;
  }
  networkAddress = address;
  networkPort = port;
  return true;
}

void NetManager::StopHost() {
  if (session_ && session_->isServer()) session_->Stop();
}

void NetManager::StopClient() {
  if (session_ && session_->mode() == NetMode::Client) session_->Stop();
}

void NetManager::SpawnPlayer(int slot) {
  if (!playerPrefab) return;
  glm::vec3 pos = playerPrefab.tmpl->root.position;
  glm::quat rot = playerPrefab.tmpl->root.rotation;
  // Slots wrap around the list: with 4 entries, slot 5 starts at entry 1. An entry whose object is
  // gone leaves the template's pose in place.
  if (!startPositions.empty())
    if (GameObject* start = startPositions[static_cast<size_t>(slot) % startPositions.size()].get()) {
      pos = start->transform()->position();
      rot = start->transform()->rotation();
    }
  GameObject* player = session_->Instantiate(playerPrefab.path, pos, rot);
  if (!player || !session_->Spawn(player, slot, /*isPlayer=*/true)) {
    Debug::LogError("Net: the player template '" + playerPrefab.path + "' could not be spawned");
    if (player) Object::Destroy(player);
  }
}

// The session's destructor stops it, which tells the peers and unbinds its objects.
void NetManager::OnDestroy() { session_.reset(); }

}  // namespace tv
