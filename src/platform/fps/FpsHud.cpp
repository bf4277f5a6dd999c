/*
 * Copies a damage receiver's health and a weapon's cartridge counts into two labels in LateUpdate,
 * so the text is rebuilt each frame from current values. Each half is skipped while its label or
 * its source is unset.
 */
#include "platform/fps/FpsHud.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(FpsHud, Component) {
  t.Field("receiver", &FpsHud::receiver);
  t.Field("weapon", &FpsHud::weapon);
  t.Field("healthLabel", &FpsHud::healthLabel);
  t.Field("ammoLabel", &FpsHud::ammoLabel);
}

void FpsHud::Start() {
  if (!receiver) receiver = GetComponentInChildren<DamageReceiver>();
  if (!weapon) weapon = GetComponentInChildren<FpsWeapon>();
}

void FpsHud::SetLabels(Text* health, Text* ammo) {
  healthLabel = health;
  ammoLabel = ammo;
}

std::string FpsHud::HealthText(const DamageReceiver& r) {
  // Rounding up keeps a sliver of health visible: 0.004 shows 1, not 0. The small subtraction
  // stops float noise such as 50.00001 from showing 51.
  return std::to_string(static_cast<int>(std::ceil(r.healthFraction() * 100.f - 1e-4f)));
}

std::string FpsHud::AmmoText(const FpsWeapon& w) {
  if (!w.owned) return "-";
  return std::to_string(w.ammo) + " / " + std::to_string(w.reserve);
}

void FpsHud::LateUpdate() {
  if (Text* h = healthLabel.get(); h && receiver) h->text = HealthText(*receiver);
  if (Text* a = ammoLabel.get(); a && weapon) a->text = AmmoText(*weapon);
}

}  // namespace tv
