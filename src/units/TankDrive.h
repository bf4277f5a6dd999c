#pragma once
// TankDrive: the drive of the five tank kinds (on top of TankUnit): start-up, the per-frame step, the step
// entries, the think step of the turreted kinds, the firing step, the running gear and the tread trails.
//
// A kind states its row of the variant table as a TankRow `Row`; a kind with `_zFlank` redraws it every 3 to 7 s.
// The turreted kinds (all but the turretless one) also carry TurretedParts. Parts a kind may have besides
// (`_scrollingUVs`, `_tankRotatingWheels`) are found by name.
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "ui/RemoveNearbyFormationButtons.h"
#include "units/AISmoothLookAT.h"
#include "units/TankRotatingWheels.h"
#include "units/TankUnit.h"
#include "units/UnitNav.h"
#include "ui/scenery/ScrollingUVs.h"

namespace tv {

/// A kind's row of the variant table.
struct TankRow {
  /// z offset of the side-step when an own unit blocks the nose.
  float sideStep = 10.f;
  /// _aiTimer after a destination is chosen (the next think step comes that much sooner).
  float aiTimerAfterDestination = 0.444f;
  /// A near target replaces the destination.
  bool nearOverrides = false;
  /// Half the time the destination is jittered by (10u, 0, 5v).
  bool jitter = false;
  /// Dies at lives < 0 even while GameModel::CharactersCanDie is off.
  bool diesAlways = false;
  /// Hides the deployment points around it at start.
  bool clearsFormationPoints = true;
  /// The template must give it a muzzle effect.
  bool needsFiringParticles = true;
};

/// The parts of the tank kinds with a turret.
struct TurretedParts {
  /// Turns the turret towards the far target.
  Handle<AISmoothLookAT> TurretAI;
  /// The two tread texture scrollers (may be absent).
  Handle<scrollinguvs::ScrollingUVs> _scrollingUVsA;
  Handle<scrollinguvs::ScrollingUVs> _scrollingUVsB;
  /// Bounds of the think interval drawn after a side-step, s.
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3.f;
};
struct NoTurretParts {};

template <class Kind, bool Turreted = true>
class TankDrive : public TankUnit<Kind>, public std::conditional_t<Turreted, TurretedParts, NoTurretParts> {
 public:
  // ---- fields of every tank kind -----------------------------------------------------------------------------------
  /// Drops by one at every shot; limits nothing.
  int AmmoMaxCount = 1;
  int AmmoCurrent = 1;
  /// The tank halts while it fires.
  bool stopsWhenShoots = false;
  /// Driving speed: the agent's speed when the tank starts.
  float _startSpeed = 1.f;
  /// The tread-trail objects, shown once the tank has its attack order (switched only when both are set).
  Handle<GameObject> _tankTreadA;
  Handle<GameObject> _tankTreadB;

  // ---- orders ------------------------------------------------------------------------------------------------------
  /// Starts (or restarts, even from the firing step) the drive and shows the tread trails.
  void RecieveCommandAttack() {
    this->self().StartActionMovingToOpponent();
    SetTreadTrails(true);
  }
  void RecieveCommandDefense() {}
  void RecieveCommandIdle() {}
  void OnPlayerWin() {}

  void SetTreadTrails(bool on) {
    GameObject* a = _tankTreadA.get();
    GameObject* b = _tankTreadB.get();
    if (!a || !b) return;
    a->SetActive(on);
    b->SetActive(on);
  }
  /// Enables the agent (a delayed call by name, 0.01 s after start).
  void LateEnableAgent() {
    if (NavMeshAgent* a = Agent()) a->SetEnabled(true);
  }
  /// Dies the loud way: splat, unregistering, wreck and explosion. Once.
  void Death() { this->Die(/*loud=*/true, /*countsAsKill=*/true); }
  /// Removed without sound, wreck or explosion (for template bindings); an enemy still counts as killed. The
  /// turretless kind has none.
  void DeathQuiet()
    requires Turreted
  {
    this->Die(/*loud=*/false, /*countsAsKill=*/true);
  }

  // ---- steps -------------------------------------------------------------------------------------------------------
  void StartActionIdle() { this->_step = TankStep::Idle; }
  void ActionIdle() {}
  /// Off the mesh: dies. On it: the agent goes on and the running gear turns. Then the drive step.
  void StartActionMovingToOpponent() {
    NavMeshAgent* a = Agent();
    if (a && !AgentPending()) {
      if (!unitnav::IsOnNavMesh(a)) {
        this->self().Death();
        return;
      }
      unitnav::Resume(a);
      SetRunningGear(true);
    }
    this->_step = TankStep::Moving;
  }
  /// The think step of the turreted kinds: targets, the allies test, the shot, the destination.
  void ActionMovingToOpponent();
  /// Waits out the firing step, then drives again.
  void ActionShooting() {
    this->_aiTimer += Time::deltaTime();
    if (!(this->_aiTimer > this->_shootCooldownTimerMax)) return;
    this->SetMuzzle(false);
    this->self().StartActionMovingToOpponent();
  }

 protected:
  NavMeshAgent* Agent() const { return this->self().agent.get(); }
  /// The agent is still waiting for LateEnableAgent: the tank is not off the mesh, it waits.
  bool AgentPending() const {
    const NavMeshAgent* a = Agent();
    return a && !a->enabled() && this->self().IsInvoking("LateEnableAgent");
  }

  /// The start-up of every tank kind, in order.
  void StartTank() {
    Kind& k = this->self();
    this->MarkArmoured();
    SetTreadTrails(false);
    if constexpr (Kind::Row.clearsFormationPoints) k.gameObject()->template AddComponent<RemoveNearbyFormationButtons>();
    Debug::Log(" TANK ONSTART ");
    SetRunningGear(false);
    if (!k.agent) k.agent = k.template GetComponent<NavMeshAgent>();
    if (NavMeshAgent* a = Agent()) _startSpeed = a->speed;
    this->TakeStartHeight();
    ReportMissingParts();
    this->SubscribeToOrders();
    k.StartActionIdle();
    k.Invoke("LateEnableAgent", 0.01f);
    if constexpr (requires { k._zFlank; }) k.InvokeRepeating("NewZFlank", 0.f, 3.f + 4.f * Random::value());
  }

  /// The per-frame step of every tank kind: the current step, the death test, the height.
  void UpdateTank() {
    Kind& k = this->self();
    switch (this->_step) {
      case TankStep::Idle: k.ActionIdle(); break;
      case TankStep::Moving: k.ActionMovingToOpponent(); break;
      case TankStep::Shooting: k.ActionShooting(); break;
    }
    if (k.lives < 0.f && (Kind::Row.diesAlways || GameModel::CharactersCanDie)) k.Death();
    if (!this->_dead) this->PinHeight();
  }

  /// The running gear follows driving: tread scrollers, and wheels where the kind has them.
  void SetRunningGear(bool on) {
    Kind& k = this->self();
    auto set = [on](auto& handle) {
      if (auto* c = handle.get()) c->SetEnabled(on);
    };
    if constexpr (Turreted) {
      set(k._scrollingUVsA);
      set(k._scrollingUVsB);
    }
    if constexpr (requires { k._scrollingUVs; }) set(k._scrollingUVs);
    if constexpr (requires { k._tankRotatingWheels; }) set(k._tankRotatingWheels);
  }
  /// Allies in front halt the tank and its gear; otherwise it drives at its start speed.
  void HaltForAllies(bool allies) {
    if (NavMeshAgent* a = Agent()) a->speed = allies ? 0.f : _startSpeed;
    SetRunningGear(!allies);
  }
  /// The side-step: the tank's own position moved by ±`offset` along z, and a new think interval.
  glm::vec3 SideStep(float offset, float refreshMin, float refreshMax) {
    glm::vec3 dest = this->self().transform()->position();
    dest.z += Random::value() > 0.5f ? offset : -offset;
    this->_aiRefresh = Random::Range(refreshMin, refreshMax);
    return dest;
  }
  void DriveTo(const glm::vec3& dest) {
    unitnav::SetDestination(Agent(), dest);
    this->PinHeight();
  }

  /// The shot's bookkeeping: the firing step lasts `length` seconds.
  void ShotTimers(float length) {
    this->_attackCooldownTimer = 0.f;
    --AmmoCurrent;
    this->_shootCooldownTimerMax = length;
  }
  /// 5 to 6 s: the firing step of the shell-firing kinds.
  static float ShellStepLength() { return Random::value() + 1.f + 4.f; }
  /// stopsWhenShoots halts the tank and its gear for the shot.
  void HaltIfStopsWhenShoots() {
    if (!stopsWhenShoots) return;
    unitnav::Stop(Agent());
    SetRunningGear(false);
  }

  /// The turret follows each new far target.
  void AimTurret(Transform* opponent) {
    if constexpr (Turreted) {
      if (AISmoothLookAT* aim = this->TurretAI.get()) aim->target = opponent;
    }
  }

 private:
  void ReportMissingParts() const {
    const Kind& k = this->self();
    if constexpr (Kind::Row.needsFiringParticles) this->ReportIfMissing(bool(this->FiringParticles), "FiringParticles");
    this->ReportIfMissing(bool(this->DamageParticles), "DamageParticles");
    this->ReportIfMissing(bool(this->FrontPoint), "FrontPoint");
    if constexpr (Turreted) this->ReportIfMissing(bool(this->TurretAI), "TurretAI");
    this->ReportIfMissing(bool(k.agent), "agent");
  }
};

template <class Kind, bool Turreted>
void TankDrive<Kind, Turreted>::ActionMovingToOpponent() {
  Kind& k = this->self();
  const float dt = Time::deltaTime();
  this->_aiTimer += dt;
  this->_attackCooldownTimer += dt;
  if (!(this->_aiTimer > this->_aiRefresh)) return;
  if (AgentPending()) return;
  if (NavMeshAgent* a = Agent(); a && !unitnav::IsOnNavMesh(a)) {
    k.Death();
    return;
  }
  k.findCurrentOpponentTank();
  const bool allies = this->AreAlliesInFront();
  HaltForAllies(allies);
  this->_aiTimer = 0.f;
  const glm::vec3 here = k.transform()->position();
  const Transform* far = k.currentTargetTankFar.get();
  this->distance = far ? glm::distance(here, far->position()) : TankUnitShared::NoTargetDistance;
  if (far && this->distance < this->AttackRadius && this->_attackCooldownTimer > this->_attackCooldownMax) {
    k.StartActionShooting();
    this->_attackCooldownTimer = 0.f;
    return;
  }
  if (!far) return;  // no destination change, even with a near target
  glm::vec3 dest;
  if (allies) {
    dest = SideStep(Kind::Row.sideStep, k.AIRefreshMin, k.AIRefreshMax);
  } else {
    dest = far->position();
    if constexpr (requires { k._zFlank; }) dest.z += k._zFlank;
  }
  this->_aiTimer = Kind::Row.aiTimerAfterDestination;
  const Transform* near = k.currentTargetTankNear.get();
  if (Kind::Row.nearOverrides && near) {
    dest = near->position();
  } else if (Kind::Row.jitter && Random::value() > 0.5f) {
    const float u = Random::value();
    const float v = Random::value();
    dest.x += 10.f * u;
    dest.z += 5.f * v;
  }
  DriveTo(dest);
}

}  // namespace tv
