#pragma once
// Character: the infantry unit. One class serves every foot soldier; the template's values choose the behaviour.
// It runs a state machine by reference: `_action` is the current behaviour step and `_animationAction` the current
// animation step, both called every frame; the operations named Start... replace them.
//
// The behaviour is split by concern: Character.cpp (start-up, orders, per frame, stuck-spawn guard),
// CharacterMovement.cpp (the advance and its decision tick), CharacterCombat.cpp (attack, grenade throw, reload),
// CharacterCover.cpp (cover and camping), CharacterDefense.cpp, CharacterAnimation.cpp, CharacterDeath.cpp.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Coroutine.h"
#include "units/BaseCharacter.h"
#include "units/UnitDamageFactors.h"

namespace tv {

class Animation;
class Animator;
class BloodyMesh;
class CrouchCover;
class GoldResource;
class Material;
class ParticleSystem;
class Renderer;
class ResourceBucketVisuals;
class SetRandomMaterial;
class SetRandomSkinnedMesh;
class SoundsGroup;
class archer;

class Character : public BaseCharacter {
 public:
  /// A behaviour or animation step: called once per frame while current.
  using Step = void (Character::*)();

  // ---- template values -------------------------------------------------------------------------------------------
  /// Damage per second of attack.
  float damage = 10.f;
  /// Reach: the attack starts when the target is closer than this.
  float minAttackDistance = 2.f;
  /// The player has selected this unit; cleared at start-up.
  bool selected = false;
  /// Aim point of an archer that has no target.
  glm::vec3 castleAttackPosition{0.f};
  /// The unit summons skeletons: `skeletonAmount` of `skeleton` every summoning, `newSkeletonsWaitTime` apart,
  /// at `_skeletonSpawnPos`, with `spawnEffect` playing meanwhile.
  bool wizard = false;
  Prefab skeleton;
  int skeletonAmount = 1;
  float newSkeletonsWaitTime = 10.f;
  Handle<ParticleSystem> spawnEffect;
  Handle<Transform> _skeletonSpawnPos;
  /// Ragdoll body left at death near the viewer; blood effect and where it may appear.
  Prefab _ragdollPrefab;
  Prefab _bloodPrefab;
  bool _useBlood = true;
  std::vector<Handle<Transform>> _bloodPoints;
  /// Random look components whose chosen index the ragdoll copies.
  Handle<SetRandomSkinnedMesh> _setRandomSkinnedMesh;
  Handle<SetRandomMaterial> _setRandomMaterials;
  /// The ranged add-on, if any.
  Handle<archer> _archer;
  /// Gold mining: the bucket display and the mining sounds.
  Handle<ResourceBucketVisuals> _resourceBucket;
  Handle<SoundsGroup> _goldMiningSounds;
  /// Every animator on the unit's object and its children, gathered at start-up (may be empty).
  std::vector<Handle<Animator>> animators;
  /// The legacy clip set, used when the unit has no animators.
  Handle<Animation> _animation;
  /// Dust shown while running: the child "dust", if any.
  Handle<ParticleSystem> dustEffect;
  /// Defence point (the origin when unset); drifts with each defence order.
  glm::vec3 defensePos{0.f};
  /// Animation state names; DEATH, CROUCH_IDLE and CROUCH_SHOOT are filled in by templates (empty DEATH: none).
  std::string RUNNING = "Running";
  std::string ATTACKING = "Attacking";
  std::string IDLE = "Idle";
  std::string THROW_GRENADE = "ThrowGrenade";
  std::string RELOAD = "Reload";
  std::string CROUCH_RELOAD = "CrouchReload";
  std::string DEATH;
  std::string CROUCH_IDLE;
  std::string CROUCH_SHOOT;
  /// Alternative attack animations, picked at each attack cycle.
  std::vector<std::string> _attackingAnimNames;
  /// Blade looks that turn bloody from the second swing on.
  std::vector<Handle<BloodyMesh>> _bloodyMeleeMeshes;
  /// The unit is a gold miner (ignores defence orders).
  bool _goldCollector = false;
  /// Look of enemy units, and the renderers that take it (when `_useEnemyMaterials`).
  std::shared_ptr<Material> _enemyMaterial;
  std::vector<Handle<Renderer>> _renderers;
  bool _useEnemyMaterials = true;
  bool _debug = false;
  /// Shot effects (muzzle smoke and the like).
  std::vector<Handle<ParticleSystem>> _particles;
  /// Seconds from an attack animation's start to its shot effects.
  float _particlesDelay = 0.f;
  /// Damage factor per target kind.
  GameObjectUnitDamageFactorDictionary _unitDamageFactors;
  int _attackSoundsGroupA = 0;
  float _attackSoundsPitch = 1.f;
  bool _canCrouchAttack = false;
  bool _canCrouch = false;
  bool _canThrowGrenade = false;
  bool _isCrouching = false;
  /// Camping limits, s; the limit is drawn in [min, max] for each camp.
  float _minCampTime = 1.f;
  float _maxCampTime = 10.f;
  float _maxCampTimeCurrent = 10.f;
  /// Total time spent camping over the unit's life (never reset).
  float _campTimer = 0.f;
  /// Time before the unit may seek cover again; counts down while advancing. Drawn at start-up (2 to 5 s).
  float _campCooldown = 0.f;
  /// Arrival distance at a cover point; drawn at start-up (3, 4 or 5).
  float _coverMinDist = 5.f;
  /// Minimum time between two attack starts, s.
  float _attackCooldownMax = 1.f;
  /// Time since the last attack start; grows while advancing.
  float _attackCooldownTimer = 0.f;
  bool _stopsWhenShoots = false;
  bool _alwaysStopsWhenShoots = false;
  /// Shots per magazine, and shots left.
  int AmmoMaxCount = 1;
  int AmmoCurrent = 1;
  /// Spread of the defence point.
  float defenseRange = 50.f;

  // ---- run-time state --------------------------------------------------------------------------------------------
  glm::vec3 _startPosition{0.f};
  /// Time since the last decision tick.
  float _aiTimer = 0.f;
  /// An attack animation is running (read by the ranged add-on).
  bool IsAttacking = false;
  int _attackCount = 0;
  bool _throwingGrenade = false;
  /// A summoning is in progress.
  bool wizardSpawns = false;
  /// Fill of the miner's bucket, 0 to 1; the pile being mined and where the gold goes.
  float _collectedGold = 0.f;
  Handle<GoldResource> _targetGoldResource;
  Handle<Transform> _targetResourceGatePosition;
  Handle<CrouchCover> _currentCrouchCover;
  glm::vec3 _currentCrourchCoverPoint{0.f};

  /// Decision tick period, shared by all infantry, s.
  static constexpr float _aiRefresh = 0.444f;

  // ---- read-only properties ----------------------------------------------------------------------------------------
  bool StopsWhenShoots() const { return _stopsWhenShoots; }
  bool Crouching() const { return _isCrouching; }
  Step action() const { return _action; }
  Step animationAction() const { return _animationAction; }
  /// Death() has run; the unit is out of every list.
  bool dead() const { return _dead; }

  // ---- orders and entry points -------------------------------------------------------------------------------------
  void RecieveCommandAttack();
  void RecieveCommandDefense();
  void RecieveCommandIdle();
  /// Player's and allied units: stand still and stop fighting (removes this component).
  void OnPlayerWin();
  void StartRunToOpponent();
  void StartAttacking();
  void StartReloading();
  void StartActionRunningToCover();
  void findCurrentCover();
  void OnDefenseStart();
  /// Dies once: unregisters by side and counts an enemy kill, leaves a ragdoll near the viewer, and removes the
  /// unit (or leaves its body playing DEATH).
  void Death();
  /// Starts the advance 0.1 s later (summoned units).
  void DelayedAttackStart();
  /// Where a miner delivers its gold (the castle battle's builder hands it over).
  void SetResourceGatePosition(Transform* position);
  /// Animation events: blood at a blood point, a sword strike, a mining strike.
  void CreateBlood();
  void OnSwordAttackSound();
  void OnGoldMinerAttack();
  /// One skeleton at the summoning point, on the wizard's side, advancing 0.1 s later.
  void spawnSkeleton();
  /// Animation event of the attack animations, once per cycle.
  void NextAttackAnimation();

  // ---- animation helpers -------------------------------------------------------------------------------------------
  void PlayAnimation(const std::string& name);
  void SetIsAttacking(bool isAttacking);
  void SetDust(bool enabled);
  void SetShootParticles(bool isEnabled);
  void StartRunningAnimationAction();
  void StartIdleAnimationAction();

  // ---- delayed calls by name ---------------------------------------------------------------------------------------
  void SetStartPos();
  /// The stuck-spawn guard: kills the unit when it stands above height 8, or when its step runs to an opponent or a
  /// point along a path and it has moved less than 0.03 since the last sample. A unit standing still on purpose
  /// (fighting or shooting in place, at its defence point, waiting for an order) is spared.
  void CheckStartPos();
  void LateEnableAgent();
  void PlayParticlesDelayed();
  /// The clip set holds the reload clip for the unit's stance. A unit without a firearm has none, and its reload
  /// is over at once: waiting for the clip set to stop would wait on whatever it plays (a looping run, for ever).
  bool HasReloadClip() const;
  /// The current step runs to an opponent or a point and the agent has (or is computing) a path to follow.
  bool RunningAlongPath() const;

  // ---- behaviour steps (values of _action) -------------------------------------------------------------------------
  void ActionNoAction() {}
  void ActionRunningToOpponent();
  void ActionAttacking();
  void ActionThrowGrenade();
  void ActionReloading();
  void ActionRunningToCover();
  void ActionCamping();
  void ActionCampingAttacking();
  void ActionCampingReloading();
  void ActionRunToDefense();
  void ActionDefenseIdle();
  void ActionRunToResources();
  void ActionCollectResource();
  void ActionBringResourceToCastle();

  // ---- animation steps (values of _animationAction) ---------------------------------------------------------------
  void RunningAnimationAction() {}
  void IdleAnimationAction() {}
  void AttackAnimationAction();
  void CrouchAttackAnimationAction();
  void ShootAttackAnimationAction() {}
  void ThrowGrenadeAnimationAction() {}
  void ActionAnimationReloading() {}

  /// Defence idlers advance when an opponent comes this close.
  static constexpr float DefenseAlertDistance = 25.f;
  /// Contact damage reaches opponents whose stored distance is below this.
  static constexpr float ContactDistance = 9.f;
  /// A body that plays its death clip is removed this long after the death, s.
  static constexpr float DeathBodySeconds = 5.f;
  /// Cover is sought only while the opponent is nearer than this.
  static constexpr float CoverSearchDistance = 55.f;
  /// A ragdoll is left only this near the camera centre, or the first-person player while that mode runs.
  static constexpr float RagdollViewDistance = 60.f;
  static constexpr float RagdollViewDistanceFPS = 260.f;
  /// A miner mines within this of its pile and delivers within this of its gate.
  static constexpr float MiningDistance = 4.f;
  static constexpr float DeliveryDistance = 6.f;
  /// Summoned units are this large.
  static constexpr float SkeletonScale = 1.7f;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  /// A hurt unit shows its health bar (an untouched one shows none).
  void OnRecieveDamage() override;
  void FaceHealthBarAwayFromCamera();
  void OnDisableBaseCharacter() override;
  void OnEnableBaseCharacter() override {}

 private:
  friend struct CharacterTestAccess;

  void SubscribeToOrders();
  /// Start-up look: the clip set's shooting clips loop, enemy units wear the enemy colour, animators are gathered.
  void PrepareClipLoops();
  void ApplyEnemyLook();
  void GatherAnimators();
  void StartAttackAnimationAction();
  void StartCrouchAttackAnimationAction();
  void StartShootAttackAnimationAction();
  void StartThrowGrenadeAnimationAction();
  void StartActionCamping();
  void StartActionCampingReloading();
  void StartCampingAttacking();
  void StartActionRunToResources();
  void FindClosestGold();
  void StartActionCollectResource();
  void StartActionBringResourceToCastle();
  void ResourceGathererBecomeSoldier();
  /// The wizard's summoning, for as long as the unit lives.
  Routine SpawnSkeletonsRoutine();
  /// The flag `name` of the first animator; false without one.
  bool FirstAnimatorFlag(const char* name) const;
  void SetFirstAnimatorFlag(const char* name, bool value);
  /// The ragdoll body at death, when near the viewer.
  void LeaveRagdoll();
  void findCurrentTargetDefense();
  /// Turns to the target horizontally, hurts it by frame time × damage × factors, and the first-person player too.
  void HitCurrentTarget(bool fromCover);
  void FaceTargetHorizontally(const Transform* target);
  void StartAttackAnimation();
  /// Animation back ends: the animators, else the clip set.
  bool HasAnimators() const;
  bool HasClipSet() const;
  /// The clip set plays something (false without one: an ended animation).
  bool ClipSetPlaying() const;
  /// Plays `name` on the clip set and makes it current (nothing without one).
  void PlayClip(const std::string& name);
  /// A standing attack shows its attack pose: the ATTACKING flag on animators, else the ATTACKING clip.
  void ShowStandingAttack();
  /// Gives back the cover point held by this unit, if any.
  void LeaveCover();
  NavMeshAgent* Agent() const;
  /// The unit component of `currentTarget` (null for the first-person player), looked up once per target.
  BaseCharacter* TargetUnit();

  Step _action = &Character::ActionNoAction;
  Step _animationAction = &Character::ActionNoAction;
  bool _dead = false;
  bool _holdsCoverPoint = false;
  Handle<Transform> _targetUnitOf;
  Handle<BaseCharacter> _targetUnit;
};

}  // namespace tv
