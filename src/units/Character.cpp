// Character: reflection, start-up, the orders from the battle state, the per-frame handler and the stuck-spawn guard.
#include "units/Character.h"

#include "model/GameModel.h"
#include "model/SoundsGroup.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/core/Reflection.h"
#include "units/BloodyMesh.h"
#include "units/UnitNav.h"
#include "units/ResourceBucketVisuals.h"
#include "units/archer.h"
#include "ui/scenery/SetRandomMaterial.h"
#include "ui/scenery/SetRandomSkinnedMesh.h"

namespace tv {

TV_COMPONENT(Character, BaseCharacter) {
  t.Field("damage", &Character::damage);
  t.Field("minAttackDistance", &Character::minAttackDistance);
  t.Field("castleAttackPosition", &Character::castleAttackPosition);
  t.Field("wizard", &Character::wizard);
  t.Field("skeleton", &Character::skeleton);
  t.Field("skeletonAmount", &Character::skeletonAmount);
  t.Field("newSkeletonsWaitTime", &Character::newSkeletonsWaitTime);
  t.Field("spawnEffect", &Character::spawnEffect);
  t.Field("_skeletonSpawnPos", &Character::_skeletonSpawnPos);
  t.Field("_ragdollPrefab", &Character::_ragdollPrefab);
  t.Field("_bloodPrefab", &Character::_bloodPrefab);
  t.Field("_useBlood", &Character::_useBlood);
  t.Field("_bloodPoints", &Character::_bloodPoints);
  t.Field("_setRandomSkinnedMesh", &Character::_setRandomSkinnedMesh);
  t.Field("_setRandomMaterials", &Character::_setRandomMaterials);
  t.Field("_archer", &Character::_archer);
  t.Field("_resourceBucket", &Character::_resourceBucket);
  t.Field("_goldMiningSounds", &Character::_goldMiningSounds);
  t.Field("_animation", &Character::_animation);
  t.Field("defensePos", &Character::defensePos);
  t.Field("RUNNING", &Character::RUNNING);
  t.Field("ATTACKING", &Character::ATTACKING);
  t.Field("IDLE", &Character::IDLE);
  t.Field("THROW_GRENADE", &Character::THROW_GRENADE);
  t.Field("RELOAD", &Character::RELOAD);
  t.Field("CROUCH_RELOAD", &Character::CROUCH_RELOAD);
  t.Field("DEATH", &Character::DEATH);
  t.Field("CROUCH_IDLE", &Character::CROUCH_IDLE);
  t.Field("CROUCH_SHOOT", &Character::CROUCH_SHOOT);
  t.Field("_attackingAnimNames", &Character::_attackingAnimNames);
  t.Field("_bloodyMeleeMeshes", &Character::_bloodyMeleeMeshes);
  t.Field("_goldCollector", &Character::_goldCollector);
  t.Field("_enemyMaterial", &Character::_enemyMaterial);
  t.Field("_renderers", &Character::_renderers);
  t.Field("_useEnemyMaterials", &Character::_useEnemyMaterials);
  t.Field("_particles", &Character::_particles);
  t.Field("_debug", &Character::_debug);
  t.Field("_particlesDelay", &Character::_particlesDelay);
  t.Field("_unitDamageFactors", &Character::_unitDamageFactors);
  t.Field("_attackSoundsGroupA", &Character::_attackSoundsGroupA);
  t.Field("_attackSoundsPitch", &Character::_attackSoundsPitch);
  t.Field("_canCrouchAttack", &Character::_canCrouchAttack);
  t.Field("_canCrouch", &Character::_canCrouch);
  t.Field("_canThrowGrenade", &Character::_canThrowGrenade);
  t.Field("_minCampTime", &Character::_minCampTime);
  t.Field("_maxCampTime", &Character::_maxCampTime);
  t.Field("_attackCooldownMax", &Character::_attackCooldownMax);
  t.Field("_stopsWhenShoots", &Character::_stopsWhenShoots);
  t.Field("_alwaysStopsWhenShoots", &Character::_alwaysStopsWhenShoots);
  t.Field("AmmoMaxCount", &Character::AmmoMaxCount);
  t.Field("AmmoCurrent", &Character::AmmoCurrent);
  t.Field("defenseRange", &Character::defenseRange);
  t.Method("SetStartPos", &Character::SetStartPos);
  t.Method("CheckStartPos", &Character::CheckStartPos);
  t.Method("LateEnableAgent", &Character::LateEnableAgent);
  t.Method("PlayParticlesDelayed", &Character::PlayParticlesDelayed);
  t.Method("NextAttackAnimation", &Character::NextAttackAnimation);
  t.Method("StartRunToOpponent", &Character::StartRunToOpponent);
  t.Method("DelayedAttackStart", &Character::DelayedAttackStart);
  t.Method("Death", &Character::Death);
  t.Method("CreateBlood", &Character::CreateBlood);
  t.Method("OnSwordAttackSound", &Character::OnSwordAttackSound);
  t.Method("OnGoldMinerAttack", &Character::OnGoldMinerAttack);
}

// Order matters: references are resolved before the calls that use them, and the action slots are
// cleared before the miner's start at the end picks its own step. _isEnemy and _isAlly must be set
// by now, since the subscriptions, the look and the stuck-spawn guard branch on them.
void Character::OnStart() {
  _campCooldown = 2.f + 3.f * Random::value();
  if (!_animation) _animation = GetComponent<Animation>();
  // Comes after the lookup above, so that it also covers a clip set found on the object rather
  // than assigned by the template.
  PrepareClipLoops();
  _coverMinDist = static_cast<float>(Random::Range(3, 6));
  SetShootParticles(false);
  _animationAction = &Character::ActionNoAction;
  // About half of the units stop to shoot by chance. The flag is only ever raised here, so a
  // template value of true survives the draw.
  if (Random::value() > 0.5f || _alwaysStopsWhenShoots) _stopsWhenShoots = true;
  SubscribeToOrders();
  _action = &Character::ActionNoAction;
  if (_isEnemy && _useEnemyMaterials) ApplyEnemyLook();
  selected = false;
  if (!agent) agent = GetComponent<NavMeshAgent>();
  // Animators are gathered before PlayAnimation(IDLE) below, because the legacy clip set is meant
  // only for units that have none.
  GatherAnimators();
  if (!_archer) _archer = GetComponent<archer>();
  Transform* t = transform();
  if (Transform* h = t->Find("Health")) {
    health = h->gameObject();
    Transform* bar = h->Find("Healthbar");
    healthbar = bar ? bar->gameObject() : nullptr;
    h->gameObject()->SetActive(false);
  } else {
    health = nullptr;
    healthbar = nullptr;
  }
  if (Transform* s = t->Find("selected object")) {
    selectedObject = s->gameObject();
    s->gameObject()->SetActive(false);
  }
  startLives = lives;  // also the bar's maximum
  if (Transform* d = t->Find("dust")) dustEffect = d->gameObject()->GetComponent<ParticleSystem>();
  if (wizard) StartCoroutine(SpawnSkeletonsRoutine());
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  if (dustEffect) SetDust(false);
  // The player's placed units are exempt: they may stand still on their deployment point.
  if (_isEnemy || _isAlly) {
    // The position stored at 0.3 s is compared at 2 s, a window of 1.7 s, then stored afresh at
    // 2.1 s and compared at 4 s, a window of 1.9 s. Each sample must precede its check, and the
    // second must follow the first check, or that check would measure a much shorter time.
    Invoke("SetStartPos", 0.3f);
    Invoke("CheckStartPos", 2.f);
    Invoke("SetStartPos", 2.1f);
    Invoke("CheckStartPos", 4.f);
  }
  // Fires before the first position sample at 0.3 s, so the guard measures a unit whose agent has
  // been switched on.
  Invoke("LateEnableAgent", 0.01f);
  if (_goldCollector) StartActionRunToResources();
}

// Allied units follow the player's orders, and enemies have no win handler. The lambdas hold a
// bare this, so they must not outlive the unit; passing this as the key is what lets RemoveAll
// find them.
void Character::SubscribeToOrders() {
  if (_isEnemy) {
    GameModel::OnOpponentAttackStart.Add(this, [this] { RecieveCommandAttack(); });
    GameModel::OnOpponentDefenseStart.Add(this, [this] { RecieveCommandDefense(); });
    GameModel::OnOpponentIdleStart.Add(this, [this] { RecieveCommandIdle(); });
  } else {
    GameModel::OnPlayerAttackStart.Add(this, [this] { RecieveCommandAttack(); });
    GameModel::OnPlayerDefenseStart.Add(this, [this] { RecieveCommandDefense(); });
    GameModel::OnPlayerIdleStart.Add(this, [this] { RecieveCommandIdle(); });
    GameModel::OnPlayerWin.Add(this, [this] { OnPlayerWin(); });
  }
}

// Mirrors SubscribeToOrders, so _isEnemy must still have its start-up value, or the handlers would
// stay on the other side's events.
void Character::OnDisableBaseCharacter() {
  if (_isEnemy) {
    GameModel::OnOpponentAttackStart.RemoveAll(this);
    GameModel::OnOpponentDefenseStart.RemoveAll(this);
    GameModel::OnOpponentIdleStart.RemoveAll(this);
  } else {
    GameModel::OnPlayerAttackStart.RemoveAll(this);
    GameModel::OnPlayerDefenseStart.RemoveAll(this);
    GameModel::OnPlayerIdleStart.RemoveAll(this);
    GameModel::OnPlayerWin.RemoveAll(this);
  }
  LeaveCover();
}

// The behaviour step runs first, so an animation step it has just chosen already runs in this
// frame. Death is tested last, after both.
void Character::OnUpdate() {
  (this->*_action)();
  (this->*_animationAction)();
  // A shown bar (the unit has been hurt) turns with the camera in every step, not only while advancing.
  if (GameObject* bar = health.get(); bar && bar->activeSelf() && _action != &Character::ActionRunningToOpponent)
    FaceHealthBarAwayFromCamera();
  // The limit is 1, not 0: a unit left with 0.4 lives dies, one with exactly 1 does not. While
  // CharactersCanDie is false a unit may stay below 1, and if still there it dies in its first
  // update after the flag turns true.
  if (lives < 1.f && GameModel::CharactersCanDie) Death();
}

void Character::RecieveCommandAttack() { StartRunToOpponent(); }

void Character::RecieveCommandDefense() {
  if (_goldCollector) return;
  OnDefenseStart();
}

void Character::RecieveCommandIdle() {
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  unitnav::Stop(Agent());
}

void Character::OnPlayerWin() {
  SetShootParticles(false);
  StartIdleAnimationAction();
  SetIsAttacking(false);
  PlayAnimation(IDLE);
  unitnav::Stop(Agent());
  _action = &Character::ActionNoAction;
  // Shooting is stopped while the add-on still exists, since it is destroyed right after; a unit
  // without one skips both.
  if (archer* ranged = _archer.get()) {
    ranged->ForceStopShooting();
    Object::Destroy(ranged);
  }
  // The unit stays in the scene as a still figure.
  Object::Destroy(this);
}

void Character::DelayedAttackStart() { Invoke("StartRunToOpponent", 0.1f); }

// Reference sample for CheckStartPos. Each call replaces the last, so only the distance from the
// latest sample counts.
void Character::SetStartPos() { _startPosition = transform()->position(); }

bool Character::RunningAlongPath() const {
  // Mining and camping steps are not in this list, so a miner standing at its pile is not taken
  // for a stuck unit.
  const bool running = _action == &Character::ActionRunningToOpponent || _action == &Character::ActionRunningToCover ||
                       _action == &Character::ActionRunToDefense;
  const NavMeshAgent* a = Agent();
  // A pending path counts as running, so a unit still waiting for its path can be caught by the
  // guard; one with a missing or stopped agent cannot.
  return running && a && !a->isStopped && (a->hasPath() || a->pathPending());
}

void Character::CheckStartPos() {
  // Heights are above the battlefield's floor at 3: a unit above 8 stands on something it cannot leave.
  constexpr float kStrandedHeight = 8.f;
  constexpr float kStuckDistance = 0.03f;
  const glm::vec3 p = transform()->position();
  // Example: a running unit 0.02 away from its sample is killed, one 0.05 away is not. The height
  // test applies whatever the unit is doing, even without an agent.
  if (p.y > kStrandedHeight || (RunningAlongPath() && glm::distance(p, _startPosition) < kStuckDistance)) Death();
}

void Character::LateEnableAgent() {
  if (NavMeshAgent* a = Agent()) a->SetEnabled(true);
}

NavMeshAgent* Character::Agent() const { return agent.get(); }

}  // namespace tv
