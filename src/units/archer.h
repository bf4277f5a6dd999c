#pragma once
// archer: the ranged add-on next to a Character on archers, riflemen, rocket soldiers and grenadiers. It turns the
// shooter to its target, makes the projectile at the muzzle and gives it one ballistic push after all per-frame
// work, plays the muzzle effects and throws a grenadier's grenade. An ordinary shot's damage is the unit's
// continuous attack damage; the projectile adds damage only when it carries splash.
//
// Two animation paths: units with an animator follow its normalized time (ActionAnimator); clip-animated units
// step between not shooting, shooting and throwing (ActionLegacy...).
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Animation;
class Animator;
class Character;
class ParticleSystem;

class archer : public Component {
 public:
  using Step = void (archer::*)();

  // ---- template values -------------------------------------------------------------------------------------------
  /// Projectile to make: an arrow, bullet or rocket carrying an `Arrow` and a physics body.
  Prefab arrow;
  /// Muzzle: where the projectile starts, and its rotation.
  Handle<Transform> arrowSpawner;
  /// Arrow shown in the hand during the draw (animator archers).
  Handle<GameObject> animationArrow;
  /// Muzzle smoke and sparks.
  std::vector<Handle<ParticleSystem>> _particles;
  /// Muzzle flash object (with a particle system).
  Handle<GameObject> _muzzleFlash;
  /// Entering the shooting or throwing step starts the spawning routine.
  bool _activateShootOverride = true;
  /// Where a thrown grenade is made.
  Handle<Transform> _grenadePos;

  // ---- run-time state --------------------------------------------------------------------------------------------
  bool shooting = false;
  /// The newest projectile still waits for its push.
  bool addArrowForce = false;
  Handle<GameObject> newArrow;
  /// Distance used for the last push.
  float shootingForce = 0.f;
  Handle<Animator> animator;
  Handle<Animation> _animation;
  Handle<Character> _character;
  /// Earliest scene time of the next routine-made projectile; advances with the clock, so after the first
  /// projectile the routine makes none (later ones come from ShootVisualArrow).
  float _lastArrowTime = 0.f;
  /// Gate of the muzzle effects (scene time).
  float _lastMuzzleFlashTime = 0.f;
  /// Set by the unit's attack animation starters: one shot is due.
  bool ArcherCanShoot = false;
  bool _grenadeThrown = false;
  glm::vec3 _oldEnemyPos{0.f};

  /// Resource path of the grenadier's grenade.
  static constexpr const char* GrenadePath = "Game/GrenadeExplosive";

  void ForceShootParticles();
  void ForceStopShooting();
  void StartActionThrowGrenade();
  /// Makes a projectile now (the shot animation event).
  void ShootVisualArrow();
  /// Muzzle effects on or off; a call inside the gate is dropped, whichever way it switches.
  void SetShootParticles(bool isEnabled);

  Step actionMain() const { return _actionMain; }
  Step actionLegacy() const { return _actionLegacy; }

  // Steps.
  void ActionAnimator();
  void ActionLegacyAnimation();
  void ActionLegacyNotShooting();
  void ActionLegacyShooting();
  void ActionLegacyThrowGrenade();
  void StartActionLegacyShooting();
  void StartActionLegacyNotShooting();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// The shooting routine: one projectile when the gate allows, effects, 0.5 s.
  Routine shoot();
  /// The throwing routine: faces the target, 0.6 s later one grenade, 1 s more.
  Routine thowGrenade();

 private:
  /// Turns to the target (yaw only), makes the projectile when `makeProjectile`, muzzle effects on.
  void SpawnProjectile(bool makeProjectile);
  void FaceYaw(const glm::vec3& point);
  Transform* Target() const;

  Step _actionMain = &archer::ActionLegacyAnimation;
  Step _actionLegacy = &archer::ActionLegacyNotShooting;
};

}  // namespace tv
