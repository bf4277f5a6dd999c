#pragma once
// EnemySpawner: the computer opponent of the castle battle. It has gold of its own, builds one unit at a time and
// brings each out at its castle's gate; below a minimum number of gold miners the next unit is always a miner, and
// now and then, when a build completes, it orders its whole army to attack. It keeps building after the outcome.
#include <vector>

#include "model/UnitInfo.h"
#include "model/UnitTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace tv {

class EnemySpawner : public Component {
 public:
  /// The opponent's gold: 100 when the builder starts, lowered by each unit brought in (it may go below 0), raised
  /// by the enemy's miners.
  static inline float Gold = 100.f;
  /// The kinds the fighting units are chosen from (scene).
  std::vector<UnitTypes> _unitTypes;
  /// "Enemies", made at creation: the parent of every built unit.
  Handle<GameObject> enemyParent;
  /// Bounds of the random seconds added to each build time.
  float _timerBuildAddMin = 7.f;
  float _timerBuildAddMax = 14.f;
  /// Below this many enemy gold miners the next unit is always a miner.
  int _minGoldMiners = 4;
  /// Seconds between two attack orders.
  int _attackInterval = 25;
  /// A draw in [0, 1] above this makes the next unit a miner; 0.8 when the scene leaves it at 0.
  float _additionalGoldMinerChance = 0.f;
  /// Seconds until the unit being built comes out.
  float _timerToSpawn = 0.f;
  /// The army must be larger than this to be sent to attack.
  int _neededTroopsToAttack = 3;
  /// Seconds since the scene loaded at the last attack order.
  float _lastAttackTime = 0.f;
  static inline Handle<EnemySpawner> Instance;
  /// The unit being built; its kind is `_currentUnitType`.
  UnitInfo _currentUnitInfo{"", 0, 0};
  UnitTypes _currentUnitType = UnitTypes::GoldMiner;
  /// The spawn point (the castle's gate): the new units' position and rotation, where enemy miners bring gold.
  /// Taken from the object tagged "Enemy spawn position" when the scene leaves it unset.
  Handle<Transform> _spawnPos;
  /// The castle battle's gold collector, built in place of the catalogue's miner kinds when set (scene). It keeps
  /// out of the unit lists, so the player's infantry does not chase it.
  Prefab _goldCollector;

  /// Brings the unit being built into the battle and takes its full price.
  void SpawnUnit();

  /// Scale of a built unit relative to its template.
  static constexpr float UnitScale = 2.f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartBuildNextUnit();
  /// The kind of the next build: a miner below the minimum or by chance, else one of `_unitTypes`.
  UnitTypes ChooseNextUnit();
};

}  // namespace tv
