#pragma once
// WeaponTypes: the firearms whose shots the sound bank tells apart. The values are stored in unit templates.

namespace tv {

/// One gunshot group of GameSounds per value, in this order; any other value plays nothing.
enum class WeaponTypes : int {
  PistolA = 0,
  PistolB = 1,
  AK47 = 2,
  ASKU = 3,
  M249 = 4,
  MAC10 = 5,
  MP5K = 6,
  ShotgunA = 7,
  ShotgunB = 8,
  SVD = 9,
  M4 = 10,
};

/// Number of weapon kinds (values 0 to WeaponTypesCount - 1).
inline constexpr int WeaponTypesCount = 11;

}  // namespace tv
