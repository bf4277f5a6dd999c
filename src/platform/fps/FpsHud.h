#pragma once
// FpsHud: the first-person player's heads-up display. Each frame it writes the player's health (0 to 100) and the
// current weapon's cartridges ("magazine / reserve", or "-" before the weapon is owned) into its two labels,
// which are usually the touch interface's text fields (FpsTouchInterface::SetHud hands them over).
#include "platform/core/Component.h"

namespace tv {

class DamageReceiver;
class FpsWeapon;
class Text;

class FpsHud : public Component {
 public:
  /// Looked up on the object (and below it) when unset.
  Handle<DamageReceiver> receiver;
  Handle<FpsWeapon> weapon;
  Handle<Text> healthLabel;
  Handle<Text> ammoLabel;

  void SetLabels(Text* health, Text* ammo);
  /// The texts as they are written.
  static std::string HealthText(const DamageReceiver& r);
  static std::string AmmoText(const FpsWeapon& w);

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace tv
