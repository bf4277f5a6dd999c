#pragma once
// CharacterMultiplayer: the unit of the two-player battle, on both devices. The server's copy makes every decision
// (which enemy to chase, which castle piece to attack, the movement mode, when a move order is done, death) and
// announces it through remote calls and synchronized fields; every copy moves its agent and lowers its target's
// lives by itself from those decisions. Lives are not synchronized; only the server's copy decides death.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"

namespace tv {

class Animator;
class Castle;
class NavMeshAgent;

class CharacterMultiplayer : public NetComponent {
 public:
  /// Movement modes (`destination`).
  enum Mode { kNone = 0, kChase = 1, kMarch = 2, kOrdered = 3, kBesiege = 4 };

  // ---- template settings -----------------------------------------------------------------------------------------
  float lives = 100.f;
  /// Lives taken from the target a second while attacking.
  float damage = 10.f;
  /// An enemy nearer than this makes the unit chase it.
  float minAttackDistance = 10.f;
  /// Added to a castle piece's size for the reach of castle attacks.
  float castleStoppingDistance = 1.f;
  Prefab dieParticles;
  std::string unitType = "Unit";
  /// The health bar's fill, coloured by side.
  Handle<GameObject> healthBarFill;

  // ---- set by the code -------------------------------------------------------------------------------------------
  std::string attackTag = "Untagged", attackCastleTag = "Untagged";
  bool selected = false;
  Handle<GameObject> currentTarget;
  glm::vec3 castleAttackPosition{0.f};
  Handle<Castle> castle;
  Handle<NavMeshAgent> agent;
  Handle<Animator> animator;
  Handle<GameObject> health, healthbar, selectedObject;
  float defaultStoppingDistance = 0.f;
  std::vector<Handle<GameObject>> enemies;
  SyncVar<glm::vec3> clickedPosition;
  SyncVar<glm::vec3> currentTargetPosition;
  SyncVar<bool> goingToClickedPos;
  int destination = kNone;

  /// A move order's end: the agent stands still below this speed (a joiner's agent never reads exactly 0).
  static constexpr float kStandingStill = 0.05f;

  // ---- operations ------------------------------------------------------------------------------------------------
  void checkForClickedPosition();
  /// Server: the move order to `position`.
  void goToClickedPosition(glm::vec3 position);
  void SetBarColor(const Color& color);
  bool Attacking() const;

  // ---- messages --------------------------------------------------------------------------------------------------
  void CmdGoToClickedPosition(glm::vec3 position);
  void RpcSetCurrentTarget(NetId netID);
  void RpcSetClosestCastle(glm::vec3 attackPosition, int castleId);
  void RpcChangeDestination(int newDestination);
  void RpcSetAnimation(std::string animation, bool state);
  void RpcResumeAgent();

  void Start() override;
  void Update() override;

  /// The server's per-frame part: scan, castle choice, mode decision, death (public for tests).
  void ServerStep();

 private:
  void ShowHealth();
  void MoveAndFight();
  void Scan();
  void ChooseCastle();
  void DecideMode();
  void Die();
  float Reach() const;
  void SendDestination(int mode);

  float startLives_ = 100.f;
  int sentDestination_ = -1;  // the mode asked for and not yet arrived: each change is asked once
  bool orderMoved_ = false;   // the current move order has set the agent going
  bool resumeSent_ = false;   // the current move order's end is announced
  bool dead_ = false;
};

}  // namespace tv
