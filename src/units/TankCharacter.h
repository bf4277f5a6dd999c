#pragma once
// TankCharacter: the tracked tank, the model of the tank family. It idles until its side's attack order, then
// drives towards the nearest opponent farther than 15 (shifted sideways by a flank offset redrawn every 3 to
// 7 s), heads for one within 15 instead when there is one, side-steps an own unit in front of its nose, and sets
// off a large shell at the far target once it is nearer than AttackRadius, at least 6 to 7 s apart.
#include "units/TankDrive.h"

namespace tv {

class TankCharacter : public BaseCharacter, public TankDrive<TankCharacter> {
 public:
  // ---- fields of this kind (template values) -----------------------------------------------------------------------
  /// Turns the turret towards the far target.
  Handle<AISmoothLookAT> TurretAI;
  /// The two tread texture scrollers (may be absent).
  Handle<ScrollingUVs> _scrollingUVsA;
  Handle<ScrollingUVs> _scrollingUVsB;
  /// Bounds of the think interval drawn after a side-step, s.
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3.f;
  /// Sideways offset added to the far target's z: a whole number from -10 to 9.
  float _zFlank = 0.f;

  // ---- the kind's row of the variant table ------------------------------------------------------------------------
  static constexpr const char* KindName = "TankCharacter";
  static constexpr float kSideStep = 15.f;
  static constexpr float kAiTimerAfterDestination = 0.944f;
  static constexpr bool kNearOverrides = true;
  static constexpr bool kJitter = true;
  static constexpr bool kDiesAlways = true;
  static constexpr bool kClearsFormationPoints = true;
  static constexpr bool kNeedsFiringParticles = true;

  /// Redraws `_zFlank` (the repeating delayed call "NewZFlank").
  void NewZFlank() { _zFlank = static_cast<float>(Random::Range(-10, 10)); }
  /// Removed without sound, wreck or explosion (for template bindings); an enemy still counts as killed.
  void DeathQuiet() { Die(/*loud=*/false, /*countsAsKill=*/true); }
  /// The shell at the far target.
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform* opponent) override { AimTurret(opponent); }
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
