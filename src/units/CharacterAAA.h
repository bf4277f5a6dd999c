#pragma once
// CharacterAAA: the castle battle's standalone fighter, apart from the unit base and the unit lists. It marches on
// the nearest castle of the other side and wears it down, fights opposing infantry that comes within its reach,
// defends a point before its own castle on the defence order, and, as a gold collector, carries gold from the piles
// to its gate until the piles are gone, then turns soldier for good. A wizard variant summons skeletons.
//
// Like the infantry it runs a step machine by reference: `_action` is the current step, called every frame.
// CharacterAAA.cpp holds start-up, orders, the frame, castles, attack and defence; CharacterAAAGold.cpp the gold
// cycle, the animations and the summoning.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Resources.h"

namespace tv {

class Animation;
class Animator;
class Castle;
class GoldResource;
class NavMeshAgent;
class ParticleSystem;
class ResourceBucketVisuals;
class SoundsGroup;
class Transform;

class CharacterAAA : public Component {
 public:
  using Step = void (CharacterAAA::*)();

  // ---- template values ---------------------------------------------------------------------------------------------
  float lives = 100.f;
  /// Damage per second of contact, against units and castle pieces.
  float damage = 10.f;
  /// An opponent nearer than this is fought instead of the castle.
  float minAttackDistance = 10.f;
  /// How near the castle's position (plus the piece's size) it must come to hit it; tripled at start.
  float castleStoppingDistance = 2.f;
  /// Tag of the castle pieces it attacks ("Player Castle" once SetIsEnemy ran).
  std::string attackCastleTag = "Enemy Castle";
  Prefab dieParticles;
  bool wizard = false;
  Handle<ParticleSystem> spawnEffect;
  Prefab skeleton;
  int skeletonAmount = 1;
  float newSkeletonsWaitTime = 10.f;
  Handle<NavMeshAgent> agent;
  bool _goldCollector = false;
  Handle<ResourceBucketVisuals> _resourceBucket;
  Handle<SoundsGroup> _goldMiningSounds;
  Handle<Animation> _animation;
  float defenseRange = 50.f;

  // ---- run-time state ----------------------------------------------------------------------------------------------
  Handle<Transform> currentTarget;
  glm::vec3 castleAttackPosition{0.f};
  Handle<GameObject> castle;
  Handle<GameObject> health;
  Handle<GameObject> healthbar;
  float startLives = 100.f;
  float defaultStoppingDistance = 0.f;
  bool wizardSpawns = false;
  std::vector<Handle<Animator>> animators;
  Handle<ParticleSystem> dustEffect;
  glm::vec3 defensePos{0.f};
  float _collectedGold = 0.f;
  bool _isEnemy = false;
  Handle<Transform> _targetResourceGatePosition;
  Handle<GoldResource> _targetGoldResource;
  float _aiTimer = 0.f;
  float _aiRefresh = 0.444f;

  std::string RUNNING = "Running";
  std::string ATTACKING = "Attacking";
  std::string IDLE = "Idle";

  // ---- interfaces --------------------------------------------------------------------------------------------------
  void SetIsEnemy();
  bool IsEnemy() const { return _isEnemy; }
  void SetResourceGatePosition(Transform* gate);
  void PlayAnimation(const std::string& name);
  void SetIsAttacking(bool isAttacking);
  void OnSwordAttackSound();
  void OnGoldMinerAttack();
  void RecieveCommandAttack();
  void RecieveCommandDefense();
  void OnAttackStart();
  void OnDefenseStart();
  void findClosestCastle();
  void findClosestCastle2();
  void findCurrentTarget();
  void findCurrentTargetDefense();
  void StartActionRunToResources();

  Step action() const { return _action; }
  Step animationAction() const { return _animationAction; }

  // ---- steps -------------------------------------------------------------------------------------------------------
  void ActionAttack();
  void ActionRunToDefense();
  void ActionDefenseIdle();
  void ActionRunToResources();
  void ActionCollectResource();
  void ActionBringResourceToCastle();
  void RunningAnimationAction() {}
  void AttackAnimationAction() {}
  void IdleAnimationAction() {}
  void NoAction() {}

  void StartAttackAnimationAction();
  void StartIdleAnimationAction();
  void StartRunningAnimationAction();

  /// Defence idlers engage an opponent this near (strictly more drops it).
  static constexpr float DefenseAlertDistance = 25.f;
  /// At start a later castle is taken only when it is this much nearer.
  static constexpr float CastleSwitchMargin = 15.f;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend struct CharacterAAATestAccess;

  NavMeshAgent* Agent() const;
  void FaceHorizontally(const glm::vec3& point);
  void ShowHealthBar();
  void Die();
  void FindClosestGold();
  void StartActionCollectResource();
  void StartActionBringResourceToCastle();
  void ResourceGathererBecomeSoldier();
  void SetFirstAnimatorBool(const char* name, bool value);
  bool FirstAnimatorBool(const char* name) const;
  Routine SpawnSkeletons();
  /// The castle pieces of `attackCastleTag`; `margin` > 0 keeps the first unless a later one is that much nearer.
  void ChooseCastle(float margin);

  Step _action = &CharacterAAA::NoAction;
  Step _animationAction = &CharacterAAA::NoAction;
  bool _dead = false;
  float _barFullWidth = -1.f;  // the bar's template width, taken on first draw
};

}  // namespace tv
