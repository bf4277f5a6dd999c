#pragma once
// TurretCharacter: the fixed gun emplacement. It waits for its side's attack order, then turns its gun to the
// nearest opponent and sets off a large shell at it whenever it stands between 15 and AttackRadius away and in
// sight, at least 6 to 7 s apart. An enemy or allied turret checks shortly after it appears whether it may stay.
#include "units/TankUnit.h"

namespace tv {

class AISmoothLookAT;
namespace scrollinguvs {
class ScrollingUVs;
}
class TankRotatingWheels;
class TurretGattlingRotate;

class TurretCharacter : public BaseCharacter, public TankUnit<TurretCharacter> {
 public:
  // ---- fields of this kind (template values) -----------------------------------------------------------------------
  Handle<AISmoothLookAT> TurretAI;
  /// Running gear of the tank kinds, switched off here (may be absent).
  Handle<scrollinguvs::ScrollingUVs> _scrollingUVs;
  Handle<TankRotatingWheels> _tankRotatingWheels;
  float AIRefreshMin = 0.5f;
  float AIRefreshMax = 3.f;
  /// Barrel spinner, on while it fires (may be absent).
  Handle<TurretGattlingRotate> _rotateTransformLocal;

  static constexpr const char* KindName = "TurretCharacter";
  /// Opponents nearer than this are not fired at (and make the turret think less often below 16).
  static constexpr float MinFireDistance = 15.f;
  static constexpr float CloseDistance = 16.f;
  /// The think step comes this much sooner while nothing is near.
  static constexpr float QuickThink = 0.444f;
  /// An enemy or allied turret east of this x is taken off the field.
  static constexpr float RemoveBeyondX = -400.f;

  TurretCharacter() { _aiRefresh = QuickThink; }

  // ---- orders ------------------------------------------------------------------------------------------------------
  void RecieveCommandAttack() { StartActionMovingToOpponent(); }
  void RecieveCommandDefense() {}
  void RecieveCommandIdle() {}
  void OnPlayerWin() {}

  // ---- steps -------------------------------------------------------------------------------------------------------
  void StartActionIdle() { _step = TankStep::Idle; }
  void StartActionMovingToOpponent() { _step = TankStep::Moving; }
  void StartActionShooting();
  void ActionIdle() {}
  void ActionMovingToOpponent();
  void ActionShooting();

  /// Dies the loud way: splat, unregistering, wreck and explosion. Once.
  void Death() { Die(/*loud=*/true, /*countsAsKill=*/true); }
  /// Removed without effects (for template bindings); an enemy still counts as killed.
  void DeathQuiet() { Die(/*loud=*/false, /*countsAsKill=*/true); }
  /// The stay-or-go check ("LateRemoveTank"): turned to yaw -90, then removed east of x = -400. Nobody fought it,
  /// so it is no kill.
  void LateRemoveTank();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform* opponent) override;
  void OnTriggerEnter(Collider* other) override { CrushAnyEnemy(other); }
};

}  // namespace tv
