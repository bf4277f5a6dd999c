#pragma once
// TankCharacterNoTurret: the tank without a turret. It picks its target as infantry does, tests its sight at each
// think step, fires only while an opponent stands in front of its gun (within 25 of FiringArea) and its target is
// in sight, and crushes enemy infantry only while it drives towards +x or +z.
#include "units/TankDrive.h"

namespace tv {

class TankCharacterNoTurret : public BaseCharacter, public TankDrive<TankCharacterNoTurret, /*Turreted=*/false> {
 public:
  /// The spot in front of the gun from which opponents are measured.
  Handle<Transform> FiringArea;
  /// The one tread texture scroller (may be absent).
  Handle<scrollinguvs::ScrollingUVs> _scrollingUVs;
  /// Carried for the templates; plays no part.
  float minAttackDistance = 0.f;

  static constexpr const char* KindName = "TankCharacterNoTurret";
  static constexpr TankRow Row{.diesAlways = true, .clearsFormationPoints = false};
  /// Bounds of the think interval after a side-step, s.
  static constexpr float kRefreshMin = 0.5f;
  static constexpr float kRefreshMax = 3.f;
  /// The drive towards +x or +z faster than this crushes.
  static constexpr float kCrushSpeed = 1.f;

  /// An opponent nearer than 25 to FiringArea.
  bool EnemiesInFiringArea() const { return AnyOpponentNear(FiringArea.get()); }
  /// Crushes `other` when it is enemy infantry and `velocity` heads towards +x or +z (the trigger contact, with
  /// the agent's present velocity).
  void CrushOnContact(Collider* other, glm::vec3 velocity);
  /// Its own think step: sight, mesh, nearest opponent, allies, shot or destination.
  void ActionMovingToOpponent();
  /// The shell at the current target.
  void StartActionShooting();

 protected:
  void OnStart() override { StartTank(); }
  void OnUpdate() override { UpdateTank(); }
  void OnRecieveDamage() override { UpdateSmoke(); }
  void SetNewOpponent(Transform*) override {}
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tv
