#pragma once
// Pickups of the first-person package: an object that a first-person player takes by walking within `radius` of
// it. A weapon pickup makes the named weapon usable (full magazine); an ammunition pickup adds cartridges to the
// named weapon's reserve. A pickup taken is removed; one that cannot be used yet (ammunition for a weapon the
// player does not own, or a full reserve) stays.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class FpsWeapon;

class FpsPickup : public Component {
 public:
  /// Horizontal and vertical reach, units.
  float radius = 1.5f;
  /// The weapon it is for (FpsWeapon::weaponName).
  std::string weaponName = "Pistol";
  /// Turns slowly so that it catches the eye; degrees per second.
  float spinSpeed = 90.f;

 protected:
  void Update() override;
  /// True when the pickup was used up.
  virtual bool Apply(FpsWeapon& weapon) = 0;
};

class WeaponPickup : public FpsPickup {
 protected:
  bool Apply(FpsWeapon& weapon) override;
};

class AmmoPickup : public FpsPickup {
 public:
  int amount = 12;

 protected:
  bool Apply(FpsWeapon& weapon) override;
};

}  // namespace tv
