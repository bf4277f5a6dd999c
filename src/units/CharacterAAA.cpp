/*
 * Runs a fighting unit as a state machine: Update calls the current behaviour step, and orders
 * arrive as GameModel events for the unit's side. The attack step goes for an opposing unit within
 * range and otherwise heads for a piece of the opposing castle, taking lives from either in
 * proportion to frame time. The defence steps walk to a scattered point and wait until an opponent
 * comes close, which switches to the attack step. This unit's own death is noticed in Update, once
 * its lives have fallen below 1.
 */
#include "units/CharacterAAA.h"

#include <algorithm>

#include "model/Castle.h"
#include "model/EnemyCastleVisuals.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/Manager.h"
#include "model/PlayerCastleVisuals.h"
#include "model/SoundsGroup.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "units/Character.h"
#include "units/ResourceBucketVisuals.h"
#include "units/NearestTarget.h"

namespace tv {

TV_COMPONENT(CharacterAAA, Component) {
  t.Field("lives", &CharacterAAA::lives);
  t.Field("damage", &CharacterAAA::damage);
  t.Field("minAttackDistance", &CharacterAAA::minAttackDistance);
  t.Field("castleStoppingDistance", &CharacterAAA::castleStoppingDistance);
  t.Field("attackCastleTag", &CharacterAAA::attackCastleTag);
  t.Field("dieParticles", &CharacterAAA::dieParticles);
  t.Field("wizard", &CharacterAAA::wizard);
  t.Field("spawnEffect", &CharacterAAA::spawnEffect);
  t.Field("skeleton", &CharacterAAA::skeleton);
  t.Field("skeletonAmount", &CharacterAAA::skeletonAmount);
  t.Field("newSkeletonsWaitTime", &CharacterAAA::newSkeletonsWaitTime);
  t.Field("agent", &CharacterAAA::agent);
  t.Field("_goldCollector", &CharacterAAA::_goldCollector);
  t.Field("_resourceBucket", &CharacterAAA::_resourceBucket);
  t.Field("_goldMiningSounds", &CharacterAAA::_goldMiningSounds);
  t.Field("_animation", &CharacterAAA::_animation);
  t.Field("defenseRange", &CharacterAAA::defenseRange);
  t.Field("_aiRefresh", &CharacterAAA::_aiRefresh);
  t.Method("SetIsEnemy", &CharacterAAA::SetIsEnemy);
  t.Method("PlayAnimation", &CharacterAAA::PlayAnimation);
  t.Method("SetIsAttacking", &CharacterAAA::SetIsAttacking);
  t.Method("OnSwordAttackSound", &CharacterAAA::OnSwordAttackSound);
  t.Method("OnGoldMinerAttack", &CharacterAAA::OnGoldMinerAttack);
  t.Method("RecieveCommandAttack", &CharacterAAA::RecieveCommandAttack);
  t.Method("RecieveCommandDefense", &CharacterAAA::RecieveCommandDefense);
}

NavMeshAgent* CharacterAAA::Agent() const { return agent.get(); }

// Has to be called before Start, which picks the events, the opening order and the first castle
// piece from these two values.
void CharacterAAA::SetIsEnemy() {
  _isEnemy = true;
  attackCastleTag = "Player Castle";
}

void CharacterAAA::SetResourceGatePosition(Transform* gate) { _targetResourceGatePosition = gate; }

// ---- start-up, orders and the frame ----------------------------------------------------------------------------------

void CharacterAAA::Start() {
  StartRunningAnimationAction();  // no animators yet: only a legacy clip set plays
  if (_isEnemy) {
    GameModel::OnOpponentAttackStart.Add(this, [this] { RecieveCommandAttack(); });
    GameModel::OnOpponentDefenseStart.Add(this, [this] { RecieveCommandDefense(); });
  } else {
    GameModel::OnPlayerAttackStart.Add(this, [this] { RecieveCommandAttack(); });
    GameModel::OnPlayerDefenseStart.Add(this, [this] { RecieveCommandDefense(); });
  }
  // The agent is taken, and its normal stopping distance read, before any order uses them (attackers and
  // defenders alike), so a template without an agent reference still moves.
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (NavMeshAgent* a = Agent()) {
    // A distance below 0.1 counts as unset. With the fallback of 2.5, OnAttackStart sets 4.5 and
    // the castle branch of ActionAttack sets 5, both derived from the default saved here.
    if (a->stoppingDistance < 0.1f) a->stoppingDistance = 2.5f;
    defaultStoppingDistance = a->stoppingDistance;
  }
  // Scaled in place, so this must run only once per unit: a template value of 4 becomes 12 here
  // and would become 36 on a second pass.
  castleStoppingDistance *= 3.f;
  animators.clear();
  for (Animator* an : gameObject()->GetComponentsInChildren<Animator>(true)) animators.emplace_back(an);
  if (_goldCollector) {
    StartActionRunToResources();
  } else {
    // A unit created in mid-battle has missed the event that gave the current order, so it reads
    // the standing tactic instead. Any tactic other than Attack leads to defence.
    const TacticTypes order = _isEnemy ? GameModel::OpponentTactic : GameModel::PlayerTactic;
    if (order == TacticTypes::Attack) OnAttackStart();
    else OnDefenseStart();
  }
  if (Transform* h = transform()->Find("Health")) {
    health = h->gameObject();
    if (Transform* bar = h->Find("Healthbar")) healthbar = bar->gameObject();
    h->gameObject()->SetActive(false);
  }
  if (Transform* sel = transform()->Find("selected object")) sel->gameObject()->SetActive(false);
  startLives = lives;
  findClosestCastle2();
  if (Transform* dust = transform()->Find("dust")) dustEffect = dust->gameObject()->GetComponent<ParticleSystem>();
  if (wizard) StartCoroutine(SpawnSkeletons());
}

void CharacterAAA::OnDisable() {
  // Removing from all four events works for either side, so this does not depend on _isEnemy.
  for (GameModel::GameEvent* e : {&GameModel::OnOpponentAttackStart, &GameModel::OnOpponentDefenseStart,
                                  &GameModel::OnPlayerAttackStart, &GameModel::OnPlayerDefenseStart})
    e->RemoveAll(this);
}

void CharacterAAA::RecieveCommandAttack() {
  if (!_goldCollector) OnAttackStart();
}
void CharacterAAA::RecieveCommandDefense() {
  if (!_goldCollector) OnDefenseStart();
}

void CharacterAAA::Update() {
  // Keeps Die from running again, and an enemy from being counted twice, should Update still be
  // called after the unit has been destroyed.
  if (_dead) return;
  (this->*_action)();
  if (lives < 1.f) {
    Die();
    return;
  }
  ParticleSystem* dust = dustEffect.get();
  if (dust && !animators.empty()) {
    const bool attacking = FirstAnimatorBool("Attacking");
    if (!attacking && !dust->isPlaying()) dust->Play();
    else if (attacking && dust->isPlaying()) dust->Stop();
  }
}

void CharacterAAA::Die() {
  _dead = true;
  Transform* t = transform();
  if (dieParticles) {
    GameObject* manager = GameObject::Find("Manager");
    // The effect is parented to the manager object, or to nothing when there is none, and not to
    // this unit, so that destroying the unit below does not take the effect with it.
    Instantiate(dieParticles, t->position() + glm::vec3(0.f, 4.f, 0.f), t->rotation(),
                manager ? manager->transform() : nullptr);
  }
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySplatSounds(t->position());
  if (_isEnemy) ++Manager::enemiesKilled;
  Object::Destroy(gameObject());
}

// ---- castles ---------------------------------------------------------------------------------------------------------

void CharacterAAA::ChooseCastle(float margin) {
  const glm::vec3 self = transform()->position();
  float nearest = 0.f;
  bool any = false;
  for (GameObject* piece : GameObject::FindGameObjectsWithTag(attackCastleTag)) {
    const float d = glm::distance(self, piece->transform()->position());
    // The first piece is taken unconditionally; a later one must beat the current choice by more
    // than the margin. Example with distances 40, 37 and 36: margin 0 ends on 36, while margin 5
    // stays on 40, so with a margin the result depends on the list order. If no piece has the tag,
    // the previous castle and position are kept.
    const bool take = !any || (margin > 0.f ? d < nearest - margin : d < nearest);
    if (!take) continue;
    any = true;
    nearest = d;
    castle = piece;
    castleAttackPosition = piece->transform()->position();
  }
}

void CharacterAAA::findClosestCastle() { ChooseCastle(0.f); }
void CharacterAAA::findClosestCastle2() { ChooseCastle(CastleSwitchMargin); }

// ---- attack ----------------------------------------------------------------------------------------------------------

void CharacterAAA::OnAttackStart() {
  _action = &CharacterAAA::ActionAttack;
  findClosestCastle();
  if (NavMeshAgent* a = Agent()) {
    a->isStopped = false;
    a->stoppingDistance = defaultStoppingDistance + 2.f;
  }
  if (ParticleSystem* dust = dustEffect.get()) dust->Play();
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
}

void CharacterAAA::findCurrentTarget() {
  RetargetNearest(_isEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits, transform()->position(), currentTarget);
}

void CharacterAAA::FaceHorizontally(const glm::vec3& point) {
  const glm::vec3 self = transform()->position();
  // Directly above or below the point there is no horizontal direction to look in, so the unit
  // keeps its heading.
  if (glm::distance(glm::vec2(point.x, point.z), glm::vec2(self.x, self.z)) < 1e-4f) return;
  transform()->LookAt(glm::vec3(point.x, self.y, point.z));
}

void CharacterAAA::ShowHealthBar() {
  GameObject* bar = health.get();
  if (!bar) return;
  bar->SetActive(true);
  // Looks at the camera's mirror image through the bar: with the bar at x = 10 and the camera at x
  // = 0 the aim is x = 20, straight away from the camera.
  if (const Camera* cam = Camera::main())
    bar->transform()->LookAt(2.f * bar->transform()->position() - cam->transform()->position());
  if (GameObject* fill = healthbar.get()) {
    Transform* f = fill->transform();
    // A negative width means not yet measured. It is read once, before the first shrink, because
    // later the local scale holds the reduced width.
    if (_barFullWidth < 0.f) _barFullWidth = f->localScale().x;
    const float share = startLives > 0.f ? std::clamp(lives / startLives, 0.f, 1.f) : 0.f;
    const glm::vec3 s = f->localScale();
    f->SetLocalScale(glm::vec3(_barFullWidth * share, s.y, s.z));
  }
}

void CharacterAAA::ActionAttack() {
  NavMeshAgent* a = Agent();
  const float dt = Time::deltaTime();
  _aiTimer += dt;
  // The searches go through whole lists, so they run once per tick; between ticks the frames below
  // work with the stored target and castle position.
  if (_aiTimer > _aiRefresh) {
    findCurrentTarget();
    findClosestCastle();
    if (lives != startLives) ShowHealthBar();
    _aiTimer = 0.f;
  }
  const glm::vec3 self = transform()->position();
  Transform* target = currentTarget.get();
  // Two ranges apply: within minAttackDistance the unit turns from the castle to chase the target,
  // and within the stopping distance it strikes. A target that is gone or out of range falls
  // through to the castle branch.
  if (target && glm::distance(self, target->position()) < minAttackDistance) {
    if (a) {
      a->SetDestination(target->position());
      if (!wizardSpawns) a->isStopped = false;
    }
    // The agent's current stopping distance doubles as striking reach, so changing it changes when
    // damage starts. With a default of 2.5 it is 4.5 after OnAttackStart and 5 once the castle
    // branch has run.
    const float stop = a ? a->stoppingDistance : 0.f;
    if (glm::distance(self, target->position()) <= stop) {
      FaceHorizontally(target->position());
      if (_animationAction != &CharacterAAA::AttackAnimationAction) StartAttackAnimationAction();
      // Damage is per second: 10 over a frame of 0.02 s takes 0.2 lives. Only targets with a
      // Character component are hurt this way.
      if (Character* unit = target->gameObject()->GetComponent<Character>()) unit->lives -= dt * damage;
      return;
    }
    // While summoning, the unit stays halted and must not fall through to the running animation at
    // the end.
    if (wizardSpawns) return;
  } else {
    if (a) {
      if (!wizardSpawns) a->isStopped = false;
      a->stoppingDistance = defaultStoppingDistance * 2.f;
      a->SetDestination(castleAttackPosition);
    }
    Castle* piece = castle ? castle->GetComponent<Castle>() : nullptr;
    // The reach grows with the piece: a tripled stopping distance of 12 and a size of 3 give 15
    // from its centre position. With no castle left, the unit just keeps heading for the last
    // stored position.
    if (piece && glm::distance(self, castleAttackPosition) <= castleStoppingDistance + piece->size) {
      if (a) a->isStopped = true;
      if (_animationAction != &CharacterAAA::AttackAnimationAction) StartAttackAnimationAction();
      piece->lives -= dt * damage;
      return;
    }
    if (wizardSpawns) return;
    if (a) a->isStopped = false;
  }
  if (_animationAction != &CharacterAAA::RunningAnimationAction) StartRunningAnimationAction();
}

// ---- defence ---------------------------------------------------------------------------------------------------------

void CharacterAAA::OnDefenseStart() {
  const Transform* point = nullptr;
  if (_isEnemy) {
    if (EnemyCastleVisuals* v = EnemyCastleVisuals::Instance.get()) point = v->DefensePosOpponent.get();
  } else if (PlayerCastleVisuals* v = PlayerCastleVisuals::Instance.get()) {
    point = v->DefensePosPlayer.get();
  }
  defensePos = point ? point->position() : glm::vec3(0.f);
  // Scatters defenders over a square centred on the point: with a range of 50, a draw of 0 gives
  // +25 and a draw of 1 gives -25. The axes are drawn separately. Without a castle point the
  // square is centred on the origin.
  defensePos.x += defenseRange * 0.5f - Random::Range(0.f, 1.f) * defenseRange;
  defensePos.z += defenseRange * 0.5f - Random::Range(0.f, 1.f) * defenseRange;
  SetIsAttacking(false);
  if (NavMeshAgent* a = Agent()) a->isStopped = false;
  _action = &CharacterAAA::ActionRunToDefense;
}

void CharacterAAA::ActionRunToDefense() {
  NavMeshAgent* a = Agent();
  if (a) a->SetDestination(defensePos);
  const float stop = a ? a->stoppingDistance : 0.f;
  // Arrival allows 1 beyond the stopping distance, since the agent halts short of the point: 2.5
  // gives 3.5. A distance widened by an earlier attack is still in force here, so 5 gives 6.
  if (glm::distance(transform()->position(), defensePos) >= stop + 1.f) return;
  const Transform* other = nullptr;
  if (_isEnemy) {
    if (PlayerCastleVisuals* v = PlayerCastleVisuals::Instance.get()) other = v->DefensePosPlayer.get();
  } else if (EnemyCastleVisuals* v = EnemyCastleVisuals::Instance.get()) {
    other = v->DefensePosOpponent.get();
  }
  if (other) FaceHorizontally(other->position());
  if (ParticleSystem* dust = dustEffect.get()) dust->Stop();
  _action = &CharacterAAA::ActionDefenseIdle;
  if (a) a->isStopped = true;
  StartIdleAnimationAction();
}

void CharacterAAA::ActionDefenseIdle() {
  _aiTimer += Time::deltaTime();
  if (_aiTimer <= _aiRefresh) return;
  _aiTimer = 0.f;
  findCurrentTargetDefense();
}

void CharacterAAA::findCurrentTargetDefense() {
  const GameModel::ObjectList& candidates = _isEnemy ? GameModel::PlayerAllUnits : GameModel::EnemyAllUnits;
  const glm::vec3 self = transform()->position();
  float nearest = 0.f;
  bool any = false;
  for (const auto& entry : candidates) {
    GameObject* unit = entry.get();
    if (!unit) continue;
    const float d = glm::distance(self, unit->transform()->position());
    // Takes the first live entry, not the nearest, as a provisional target; the attack step
    // replaces it with a proper search at its next tick.
    if (!currentTarget) currentTarget = unit->transform();
    if (!any || d < nearest) nearest = d;
    any = true;
  }
  // Only the nearest distance decides, and one exactly at the limit still raises the alarm.
  // Otherwise the provisional target is dropped, so that no stale one is carried into a later
  // attack.
  if (!any || nearest > DefenseAlertDistance) {
    currentTarget = nullptr;
    return;
  }
  // The unit goes over to the attack on its own, without an order, and stays there until the next
  // defence order arrives.
  OnAttackStart();
}

}  // namespace tv
