#pragma once
// UnitsRegistry: the catalogue of the units the computer brings into a battle, the pools the army spawn points draw
// from, and the battle's enemy tank allowance. All static; empty until the first Init of the run.
#include <map>
#include <vector>

#include "model/UnitInfo.h"
#include "model/UnitTypes.h"

namespace tv {

class UnitsRegistry {
 public:
  UnitsRegistry() = delete;

  /// Every kind but `Random`, `Skeleton` and `ShieldKnightLight` (83 entries), ordered by kind.
  static inline std::map<UnitTypes, UnitInfo> UnitsInfo;
  /// The enemy's infantry pool (`TerrorAK47` twice: drawn with chance 0.2, the others 0.1).
  static inline std::vector<UnitTypes> DefaultUnits;
  /// The enemy's tank pool.
  static inline std::vector<UnitTypes> EnemyTanks;
  /// The allied pool.
  static inline std::vector<UnitTypes> DesertAllyUnits;
  /// Tank-pool picks allowed in the current battle; 0 until the first Reinit.
  static inline int TanksCurrent = 0;

  /// Builds a new catalogue and new pools, replacing the previous ones.
  static void Init();
  /// Draws the enemy tank allowance for the stored level: uniform in [0, N], N = level × 0.1 rounded half to even.
  static void Reinit();
  /// A uniformly drawn element; `Random` (and a log line) for an empty pool.
  static UnitTypes GetRandomUnit(const std::vector<UnitTypes>& units);
  /// The enemy pick: the tank pool while GameModel::EnemyTanks < TanksCurrent (counting the pick), else DefaultUnits.
  static UnitTypes GetRandomUnit();
  /// `ArmyM4` or `ArmyShotgunB`, chance 0.5 each.
  static UnitTypes GetAllyUnit();

  /// The catalogue entry of `type`, or null when the kind has none (or Init has not run).
  static const UnitInfo* Find(UnitTypes type);
};

}  // namespace tv
