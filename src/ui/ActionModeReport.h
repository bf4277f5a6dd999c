#pragma once
// ActionModeReport: what the action modes did in this run, for the headless runner's final line: the mode running
// now, the hits of the sniper, the rockets and the first-person weapons on units, and the units the healing touch
// healed.
#include <string>

#include "model/PremiumModes.h"

namespace tv {

struct ActionModeReport {
  /// The mode running now, or none (the battle view).
  static inline bool active = false;
  static inline PremiumModes mode = PremiumModes::PistolMode;
  static inline int hurt = 0;
  static inline int healed = 0;

  static void Enter(PremiumModes m) {
    active = true;
    mode = m;
  }
  static void Leave() { active = false; }
  /// "none", "pistol", "rocket", "sniper", "airstrike" or "healing".
  static std::string ModeName();
  static void Reset() {
    active = false;
    hurt = 0;
    healed = 0;
  }
};

}  // namespace tv
