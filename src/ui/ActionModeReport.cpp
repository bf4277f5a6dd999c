/*
 * Names the running mode and registers the hurt, healed and mode entries of the run report as
 * functions that read the static state when called.
 */
#include "ui/ActionModeReport.h"

#include "platform/core/RunReport.h"

namespace tv {

std::string ActionModeReport::ModeName() {
  // Leave clears only `active`, so `mode` still holds the last mode and must not be read first.
  if (!active) return "none";
  switch (mode) {
    case PremiumModes::PistolMode: return "pistol";
    case PremiumModes::RPGMode: return "rocket";
    case PremiumModes::SniperMode: return "sniper";
    case PremiumModes::AirstrikeMode: return "airstrike";
    case PremiumModes::HealingMode: return "healing";
    default: return "none";
  }
}

TV_RUN_REPORT(900, "hurt", [] { return std::to_string(ActionModeReport::hurt); });
TV_RUN_REPORT(910, "healed", [] { return std::to_string(ActionModeReport::healed); });
TV_RUN_REPORT(990, "mode", [] { return ActionModeReport::ModeName(); });

}  // namespace tv
