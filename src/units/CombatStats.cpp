/*
 * Registers the battle's counters with the run report, each as a name and a callback that reads
 * the value when called, not at registration.
 */
#include "units/CombatStats.h"

#include <string>

#include "model/Manager.h"
#include "platform/core/RunReport.h"

namespace tv {

// Kept in Manager, so CombatStats::Reset leaves it alone.
TV_RUN_REPORT(80, "kills", [] { return std::to_string(Manager::enemiesKilled); });
TV_RUN_REPORT(81, "shots", [] { return std::to_string(CombatStats::shots); });
TV_RUN_REPORT(82, "hits", [] { return std::to_string(CombatStats::hits); });
TV_RUN_REPORT(83, "blasts", [] { return std::to_string(CombatStats::blasts); });
TV_RUN_REPORT(84, "ragdolls", [] { return std::to_string(CombatStats::ragdolls); });
TV_RUN_REPORT(85, "summoned", [] { return std::to_string(CombatStats::summoned); });

}  // namespace tv
