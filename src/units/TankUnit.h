#pragma once
// TankUnit: the parts and rules that the five tank kinds and the turret share. Each of those kinds is its own
// unit kind derived from BaseCharacter alone; it mixes this in beside its base (`Kind` is the kind itself), so no
// kind derives from another and `GetComponent<TankCharacter>` never finds a Humvee.
//
// Shared here: the common fields, the step flag, the smoke, the sensing tests, the shell, the death (once), the
// height pinning, the crushing of enemy units by a non-enemy unit, the order subscriptions and the report of a
// part that a template lacks. The drive of the tank kinds is in TankDrive.h.
#include <string>

#include <glm/glm.hpp>

#include "model/GameModel.h"
#include "model/UnitTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "units/BaseCharacter.h"

namespace tv {

/// The steps of an armoured unit: idle until its side's attack order, then driving (or aiming) and firing.
enum class TankStep { Idle, Moving, Shooting };

/// What does not depend on the kind.
struct TankUnitShared {
  /// Logs once per template and field that a template lacks a part the code uses; the part is then skipped.
  static void ReportMissingPart(const char* kind, UnitTypes unitType, const char* field);
  /// Logs once per template and field that a template's list is empty; that weapon is then skipped.
  static void ReportEmptyList(const char* kind, UnitTypes unitType, const char* field);
  /// Remembers a wreck, so that the run can tell how many are left.
  static void AddWreck(GameObject* wreck);
  /// Wrecks made this run that still stand.
  static int WrecksLeft();
  /// The loud death's sound, and its wreck (when the template has one) and "Game/Explosion4".
  static void Splat(const Transform* at);
  static void LeaveWreck(const Transform* at, const Prefab& wreck);
  /// An enemy's hull takes the enemy's colours (through the unit's colour component, when it has one).
  static void WearSideColours(GameObject* unit, bool isEnemy);
  /// Plays or stops a particle effect with its object.
  static void SetEffect(ParticleSystem* effect, bool on);

  /// Tank-kind units (tanks and turrets) started this run.
  static inline int Started = 0;
  /// The explosion every armoured unit leaves where it dies.
  static constexpr const char* ExplosionPath = "Game/Explosion4";
  /// Own-side units nearer than this to the nose are "in front".
  static constexpr float AlliesInFrontDistance = 11.f;
  /// Opponents nearer than this to the nose (or the gun's firing area) are "in front".
  static constexpr float EnemiesInFrontDistance = 25.f;
  /// A target this close is always in sight.
  static constexpr float AlwaysSeenDistance = 7.f;
  /// The sight line ends this far above the target.
  static constexpr float SightAboveTarget = 5.f;
  /// Crushing takes this many lives at once.
  static constexpr float CrushDamage = 100.f;
  /// The distance recorded when there is no target.
  static constexpr float NoTargetDistance = 150.f;
};

template <class Kind>
class TankUnit : public TankUnitShared {
 public:
  // ---- fields shared by every armoured kind (template values unless noted) ----------------------------------------
  /// The target must be nearer than this to be fired at.
  float AttackRadius = 30.f;
  /// Seconds since the last think step; also times the firing step.
  float _aiTimer = 0.f;
  /// Think interval, s (the kind sets its own start value).
  float _aiRefresh = 0.744f;
  /// Start of the sight line.
  Handle<Transform> _raycastPoint;
  /// Seconds of driving (aiming) needed after a firing step before the next shot, and the time so far.
  float _attackCooldownMax = 1.f;
  float _attackCooldownTimer = 0.f;
  /// Muzzle effect, on during the firing step.
  Handle<ParticleSystem> FiringParticles;
  /// The unit's nose: units in front are measured from it.
  Handle<Transform> FrontPoint;
  /// Wreck left where the unit dies.
  Prefab DestoyedPrefab;
  /// Height at which the unit is held (taken at start).
  float _startY = 0.f;
  /// Smoke shown while badly damaged, below this many lives.
  Handle<ParticleSystem> DamageParticles;
  float HealthForDamageParticles = 40.f;
  /// Distance to the target at the last think step (150 when there is none).
  float distance = NoTargetDistance;
  /// Length of the current firing step, s.
  float _shootCooldownTimerMax = 2.f;
  /// Result of the last sight test.
  bool _canSeeOpponent = false;

  TankStep step() const { return _step; }
  /// Death() or DeathQuiet() has run; the unit is out of every list.
  bool dead() const { return _dead; }

  // ---- sensing tests -----------------------------------------------------------------------------------------------
  /// An own-side unit other than this one nearer than 11 to FrontPoint (false without FrontPoint).
  bool AreAlliesInFront() { return FirstAllyInFront() != nullptr; }
  /// An opponent nearer than 25 to FrontPoint (false without FrontPoint).
  bool EnemiesInFront() const { return AnyOpponentNear(FrontPoint.get()); }

 protected:
  Kind& self() { return static_cast<Kind&>(*this); }
  const Kind& self() const { return static_cast<const Kind&>(*this); }

  const GameModel::ObjectList& OwnSide() const {
    return self().IsEnemy() ? GameModel::EnemyAllUnits : GameModel::AllyAllUnits;
  }
  /// The first own-side unit in front of the nose, or null.
  GameObject* FirstAllyInFront() const {
    const Transform* nose = FrontPoint.get();
    if (!nose) return nullptr;
    const GameObject* me = self().gameObject();
    const glm::vec3 p = nose->position();
    for (const Handle<GameObject>& entry : OwnSide()) {
      GameObject* go = entry.get();
      if (!go || go == me) continue;
      if (glm::distance(go->transform()->position(), p) < AlliesInFrontDistance) return go;
    }
    return nullptr;
  }
  /// An opponent nearer than 25 to `point`.
  bool AnyOpponentNear(const Transform* point) const {
    if (!point) return false;
    const glm::vec3 p = point->position();
    for (const Handle<GameObject>& entry : self().OpponentList()) {
      const GameObject* go = entry.get();
      if (go && glm::distance(go->transform()->position(), p) < EnemiesInFrontDistance) return true;
    }
    return false;
  }
  /// The sight test on `target`, stored in _canSeeOpponent: none is unseen, a near one seen, otherwise a clear
  /// line from _raycastPoint to 5 above it.
  void UpdateCanSeeOpponent(const Transform* target);

  /// Start-up common to every kind, steps 1 to 5 and the orders (the kind adds its own pieces in between).
  void MarkArmoured() {
    self().IsTank = true;
    ++Started;
    WearSideColours(self().gameObject(), self().IsEnemy());
  }
  void TakeStartHeight() {
    _startY = self().transform()->position().y;
    if (ParticleSystem* smoke = DamageParticles.get()) smoke->gameObject()->SetActive(false);
  }
  void SubscribeToOrders() {
    Kind& k = self();
    if (k.IsEnemy()) {
      GameModel::OnOpponentAttackStart.Add(&k, [&k] { k.RecieveCommandAttack(); });
      GameModel::OnOpponentDefenseStart.Add(&k, [&k] { k.RecieveCommandDefense(); });
      GameModel::OnOpponentIdleStart.Add(&k, [&k] { k.RecieveCommandIdle(); });
    } else {
      GameModel::OnPlayerAttackStart.Add(&k, [&k] { k.RecieveCommandAttack(); });
      GameModel::OnPlayerDefenseStart.Add(&k, [&k] { k.RecieveCommandDefense(); });
      GameModel::OnPlayerIdleStart.Add(&k, [&k] { k.RecieveCommandIdle(); });
      GameModel::OnPlayerWin.Add(&k, [&k] { k.OnPlayerWin(); });
    }
  }
  /// Logs once (per template) that the template left `field` unset.
  void ReportIfMissing(bool present, const char* field) const {
    if (!present) ReportMissingPart(Kind::KindName, self().UnitType, field);
  }

  /// The smoke follows the lives, touched only when it changes.
  void UpdateSmoke() {
    ParticleSystem* smoke = DamageParticles.get();
    if (!smoke) return;
    const bool show = self().lives < HealthForDamageParticles;
    if (smoke->gameObject()->activeSelf() != show) smoke->gameObject()->SetActive(show);
  }
  void PinHeight() {
    Transform* t = self().transform();
    glm::vec3 p = t->position();
    if (p.y == _startY) return;
    p.y = _startY;
    t->SetPosition(p);
  }
  /// Muzzle effect on or off (skipped when the template has none).
  void SetMuzzle(bool on) { SetEffect(FiringParticles.get(), on); }
  /// The large shell at `at`, with this unit's side.
  void ShellAt(const Transform* at);

  /// A non-enemy unit takes 100 lives from an enemy unit (of any kind) that begins to touch it.
  void CrushAnyEnemy(Collider* other) {
    if (self().IsEnemy() || !other) return;
    BaseCharacter* victim = other->gameObject()->template GetComponent<BaseCharacter>();
    if (victim && victim != &self() && victim->IsEnemy()) victim->lives -= CrushDamage;
  }

  /// Dies once, the loud way (splat, wreck, explosion) or quietly; `countsAsKill` adds an enemy to the kills.
  void Die(bool loud, bool countsAsKill);

  TankStep _step = TankStep::Idle;
  bool _dead = false;
};

}  // namespace tv

#include "units/TankUnit.inl"
