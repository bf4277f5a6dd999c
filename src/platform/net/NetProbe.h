#pragma once
// The network probe: a scene ("NetProbe") that checks a host and a client end to end over a real connection.
// A client sends 100 commands on its player object (an int and a vector), then forges one on the host's player;
// the server answers each with a remote call and, every tenth, spawns a probe owned by the sender that moves
// through a synchronized vector. Each side's verdict goes on the run line as probe=pass or probe=fail:WHY.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/net/NetComponent.h"

namespace tv {

class NetSession;

/// On the player template: the probe's messages.
class NetProbePlayer : public NetComponent {
 public:
  static constexpr int kCommands = 100;

  void Update() override;
  void CmdProbe(int n, glm::vec3 v);
  void RpcProbe(int n);

  int sent = 0;          // client: commands sent so far
  bool forged = false;   // client: the one on the host's player is sent
  int nextCommand = 0;   // server copy: the command expected next
  int nextCall = 0;      // client copy of its own player: the remote call expected next
  bool callsInOrder = true;
};

/// On the probe template: moves through its synchronized target on every device.
class NetProbeMover : public NetComponent {
 public:
  static constexpr int kSteps = 10;
  SyncVar<int> index;
  SyncVar<glm::vec3> target;
  void Update() override;
  /// Where probe `i` ends (the client checks the last synced values against it).
  static glm::vec3 End(int i) { return {2.f * i, 1.f, 0.f}; }

 private:
  int steps_ = 0;
};

/// On the scene's manager object: keeps both sides' tallies and gives the verdict.
class NetProbe : public Component {
 public:
  void Awake() override;
  void Update() override;
  static NetProbe* Instance();

  // server side
  void CommandArrived(int slot, int n, bool inOrder);
  // both sides
  std::string Verdict() const;

 private:
  struct Client {
    int slot;
    int commands = 0;
    bool inOrder = true;
    bool forgedRefused = false;
  };
  Client* Current(int slot);
  NetSession* Session() const;
  std::string ClientVerdict() const;

  std::vector<Client> clients_;
  bool wasClient_ = false;
  std::string clientVerdict_ = "fail:not_connected";  // the last one while connected
  uint32_t watched_ = 0;  // the session whose refusals and joins are counted
};

}  // namespace tv
