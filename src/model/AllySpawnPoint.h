#pragma once
// AllySpawnPoint: one point of an allied army template. It makes one allied infantry unit shortly after the army
// starts, at every level.
#include "model/UnitTypes.h"
#include "platform/core/Component.h"

namespace tv {

class AllySpawnPoint : public Component {
 public:
  /// The kind this point makes (an infantry kind); `Random` draws `ArmyM4` or `ArmyShotgunB`.
  UnitTypes _unitType = UnitTypes::Random;
  int _unitsSpawnedCount = 0;

  /// Makes the unit; runs only as a delayed call scheduled by the point itself.
  void SpawnUnit();

 protected:
  void Start() override;
};

}  // namespace tv
