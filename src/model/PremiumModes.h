#pragma once
// The numbers of the action-mode buttons.
#include <string>

namespace tv {

/// `RifleMode`, `MeleeMode` and `GrenadeMode` name no mode: a button carrying one of them does nothing.
enum class PremiumModes : int {
  PistolMode = 0,  ///< the first-person soldier
  RifleMode = 1,
  RPGMode = 2,  ///< rockets
  SniperMode = 3,
  MeleeMode = 4,
  HealingMode = 5,
  GrenadeMode = 6,
  AirstrikeMode = 8,
};

/// The value's name as written above ("SniperMode"); a number that names no value is written in decimal.
std::string PremiumModeName(PremiumModes mode);

}  // namespace tv
