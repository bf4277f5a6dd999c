/*
 * Runs the gun emplacement as a small step machine: OnUpdate calls the handler of the present
 * step, an attack order leads from Idle to Moving, and Moving and Shooting then take turns. Both
 * of these use _aiTimer, one as its think clock and the other as the length of the firing step, so
 * the place of its reset matters. The shell leaves on entry to Shooting; the rest of that step
 * just holds the muzzle effect and the barrel spinner.
 */
#include "units/TurretCharacter.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "ui/RemoveNearbyFormationButtons.h"
#include "units/AISmoothLookAT.h"
#include "units/TankReflection.h"
#include "units/TankRotatingWheels.h"
#include "units/TurretGattlingRotate.h"
#include "ui/scenery/ScrollingUVs.h"

namespace tv {

TV_COMPONENT(TurretCharacter, BaseCharacter) {
  ReflectTankUnit(t);
  t.Field("TurretAI", &TurretCharacter::TurretAI);
  t.Field("_scrollingUVs", &TurretCharacter::_scrollingUVs);
  t.Field("_tankRotatingWheels", &TurretCharacter::_tankRotatingWheels);
  t.Field("AIRefreshMin", &TurretCharacter::AIRefreshMin);
  t.Field("AIRefreshMax", &TurretCharacter::AIRefreshMax);
  t.Field("_rotateTransformLocal", &TurretCharacter::_rotateTransformLocal);
  t.Method("DeathQuiet", &TurretCharacter::DeathQuiet);
  // The text must stay equal to the name that OnStart gives to Invoke.
  t.Method("LateRemoveTank", &TurretCharacter::LateRemoveTank);
}

namespace {
template <class C>
void Enable(const Handle<C>& h, bool on) {
  if (C* c = h.get()) c->SetEnabled(on);
}
}  // namespace

void TurretCharacter::OnStart() {
  MarkArmoured();
  // Starts disabled so that the first shot's enable sets the spin to full.
  Enable(_rotateTransformLocal, false);
  gameObject()->AddComponent<RemoveNearbyFormationButtons>();
  Debug::Log(" TANK ONSTART ");
  Enable(_scrollingUVs, false);
  Enable(_tankRotatingWheels, false);
  TakeStartHeight();
  ReportIfMissing(bool(FiringParticles), "FiringParticles");
  ReportIfMissing(bool(DamageParticles), "DamageParticles");
  ReportIfMissing(bool(FrontPoint), "FrontPoint");
  ReportIfMissing(bool(TurretAI), "TurretAI");
  ReportIfMissing(bool(_raycastPoint), "_raycastPoint");
  SubscribeToOrders();
  if (IsEnemy() || IsAlly()) Invoke("LateRemoveTank", Random::Range(0.f, 1.f));
  StartActionIdle();
}

void TurretCharacter::OnUpdate() {
  switch (_step) {
    case TankStep::Idle: ActionIdle(); break;
    case TankStep::Moving: ActionMovingToOpponent(); break;
    case TankStep::Shooting: ActionShooting(); break;
  }
  // Strictly below zero: a turret with exactly 0 lives fights on.
  if (lives < 0.f) Death();
  if (!_dead) PinHeight();
}

void TurretCharacter::SetNewOpponent(Transform* opponent) {
  if (AISmoothLookAT* aim = TurretAI.get()) aim->target = opponent;
}

void TurretCharacter::ActionMovingToOpponent() {
  const float dt = Time::deltaTime();
  _aiTimer += dt;
  _attackCooldownTimer += dt;
  if (!(_aiTimer > _aiRefresh)) return;
  UpdateCanSeeOpponent(currentTarget.get());
  findCurrentOpponent();
  const bool allies = AreAlliesInFront();
  // Reset before the shot is decided, because ActionShooting measures its own length on this timer
  // from 0.
  _aiTimer = 0.f;
  const Transform* target = currentTarget.get();
  distance = target ? glm::distance(transform()->position(), target->position()) : NoTargetDistance;
  if (target && distance > MinFireDistance && distance < AttackRadius && _attackCooldownTimer > _attackCooldownMax &&
      _canSeeOpponent) {
    StartActionShooting();
    _attackCooldownTimer = 0.f;
    return;
  }
  if (!target) return;
  // Something near draws a new think interval, which stays in force until the next draw. Otherwise
  // the timer gets a head start: with an interval of 2 s the next think comes after about 1.56 s,
  // and with the initial 0.444 s on the next frame.
  if (allies || distance < CloseDistance || EnemiesInFront())
    _aiRefresh = Random::Range(AIRefreshMin, AIRefreshMax);
  else
    _aiTimer = QuickThink;
  PinHeight();
}

void TurretCharacter::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  _attackCooldownTimer = 0.f;
  // Gives 5 to 6 s of firing step. The cooldown stands still meanwhile and then needs its own
  // second of Moving, which makes 6 to 7 s between shells by default.
  _shootCooldownTimerMax = Random::value() + 1.f + 4.f;
  ShellAt(currentTarget.get());
  Enable(_rotateTransformLocal, true);
}

void TurretCharacter::ActionShooting() {
  _aiTimer += Time::deltaTime();
  if (!(_aiTimer > _shootCooldownTimerMax)) return;
  Enable(_rotateTransformLocal, false);
  SetMuzzle(false);
  StartActionMovingToOpponent();
}

void TurretCharacter::LateRemoveTank() {
  // Done before the position test, so a turret that stays is turned as well.
  transform()->SetEulerAngles(glm::vec3(0.f, -90.f, 0.f));
  // At x = -350 it goes; at -400 exactly, or at -450, it stays.
  if (!(transform()->position().x > RemoveBeyondX)) return;
  --GameModel::EnemyTanks;  // whatever the turret's side
  Die(/*loud=*/false, /*countsAsKill=*/false);
}

}  // namespace tv
