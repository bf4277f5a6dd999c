#include "units/TankCharacterNoTurret.h"

#include "units/Character.h"
#include "units/TankReflection.h"

namespace tv {

TV_COMPONENT(TankCharacterNoTurret, BaseCharacter) {
  ReflectTankDrive(t);
  t.Field("FiringArea", &TankCharacterNoTurret::FiringArea);
  t.Field("_scrollingUVs", &TankCharacterNoTurret::_scrollingUVs);
  t.Field("minAttackDistance", &TankCharacterNoTurret::minAttackDistance);
}

void TankCharacterNoTurret::ActionMovingToOpponent() {
  const float dt = Time::deltaTime();
  _aiTimer += dt;
  _attackCooldownTimer += dt;
  if (!(_aiTimer > _aiRefresh)) return;
  if (AgentPending()) return;
  UpdateCanSeeOpponent(currentTarget.get());  // on the target of the last think step
  if (NavMeshAgent* a = Agent(); a && !unitnav::IsOnNavMesh(a)) {
    Death();
    return;
  }
  findCurrentOpponent();
  const GameObject* inFront = FirstAllyInFront();
  if (inFront)
    Debug::Log("ALly in front = " + inFront->name() + " isEnemy = " + (IsEnemy() ? "True" : "False"));
  HaltForAllies(inFront != nullptr);
  _aiTimer = 0.f;
  const Transform* target = currentTarget.get();
  distance = target ? glm::distance(transform()->position(), target->position()) : NoTargetDistance;
  // Any opponent in front of the gun allows a shot at the target, however far that is.
  if (target && EnemiesInFiringArea() && _attackCooldownTimer > _attackCooldownMax && _canSeeOpponent) {
    StartActionShooting();
    _attackCooldownTimer = 0.f;
    return;
  }
  if (!target) return;
  const glm::vec3 dest = inFront ? SideStep(Row.sideStep, kRefreshMin, kRefreshMax) : target->position();
  _aiTimer = Row.aiTimerAfterDestination;
  DriveTo(dest);
}

void TankCharacterNoTurret::StartActionShooting() {
  _step = TankStep::Shooting;
  SetMuzzle(true);
  ShotTimers(ShellStepLength());
  ShellAt(currentTarget.get());
  HaltIfStopsWhenShoots();
}

void TankCharacterNoTurret::OnTriggerEnter(Collider* other) {
  if (const NavMeshAgent* a = Agent()) CrushOnContact(other, a->velocity());
}

void TankCharacterNoTurret::CrushOnContact(Collider* other, glm::vec3 v) {
  // Signed components: driving towards -x or -z alone crushes nothing. The tank's own side is not tested.
  if (!other || !(v.x > kCrushSpeed || v.z > kCrushSpeed)) return;
  Character* victim = other->gameObject()->GetComponent<Character>();
  if (victim && victim->IsEnemy()) victim->lives -= CrushDamage;
}

}  // namespace tv
