#pragma once
// EnemySpawnPoint: one point of an enemy army template. When the army starts, the point makes its unit (from
// level 11 on, several drawn units) a fraction of a second later, marks it as enemy, names it and registers it.
#include "model/UnitTypes.h"
#include "platform/core/Component.h"

namespace tv {

class EnemySpawnPoint : public Component {
 public:
  /// The kind this point makes; `Random` draws it from the enemy pick (and the field then holds the drawn kind).
  UnitTypes _unitType = UnitTypes::Random;
  /// Units made by this point so far; each stands 3 further along world x.
  int _unitsSpawnedCount = 0;
  /// Levels 11 and up: the point makes extra units, and every unit it makes is a drawn kind.
  bool _second = false;

  /// Makes one unit; runs only as a delayed call scheduled by the point itself.
  void SpawnUnit();

 protected:
  void Start() override;

 private:
  /// Schedules one more SpawnUnit within 0.1 s and logs it.
  void ScheduleAdditionalUnit();
};

}  // namespace tv
