#pragma once
// Counters of what the units' weapons did over the run, for the headless runner's final line: projectiles launched
// and their hits on units, blasts gone off, ragdolls left and skeletons summoned. Kills are the castle battle's
// enemy count (`Manager::enemiesKilled`).

namespace tv {

struct CombatStats {
  static inline int shots = 0;     ///< projectiles (`Arrow`) launched
  static inline int hits = 0;      ///< projectile contacts with units
  static inline int blasts = 0;    ///< grenades gone off
  static inline int ragdolls = 0;  ///< ragdoll bodies made at deaths
  static inline int summoned = 0;  ///< skeletons summoned by wizards
  static void Reset() { shots = hits = blasts = ragdolls = summoned = 0; }
};

}  // namespace tv
