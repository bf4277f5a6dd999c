/*
 * Every pickup looks through the active controllers each frame, and for one within reach offers
 * itself to the weapons below that player. The subclass's Apply decides whether the weapon takes
 * it, and the first acceptance destroys the object.
 */
#include "platform/fps/FpsPickup.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/FpsWeapon.h"

namespace tv {

TV_COMPONENT(FpsPickup, Component) {
  t.Field("radius", &FpsPickup::radius);
  t.Field("weaponName", &FpsPickup::weaponName);
  t.Field("spinSpeed", &FpsPickup::spinSpeed);
}
TV_COMPONENT(WeaponPickup, FpsPickup) {}
TV_COMPONENT(AmmoPickup, FpsPickup) { t.Field("amount", &AmmoPickup::amount); }

void FpsPickup::Update() {
  Transform* t = transform();
  if (spinSpeed != 0.f) t->Rotate({0.f, spinSpeed * Time::deltaTime(), 0.f}, Space::World);
  const glm::vec3 p = t->position();
  for (FirstPersonController* player : FirstPersonController::Active()) {
    const glm::vec3 q = player->transform()->position();
    const float dx = p.x - q.x, dz = p.z - q.z;
    // The reach is an upright cylinder around the pickup: with radius 1.5 and a player height of
    // 1.8, the feet may be up to 3.3 above or below it.
    if (dx * dx + dz * dz > radius * radius || std::abs(p.y - q.y) > radius + player->height) continue;
    for (FpsWeapon* weapon : player->gameObject()->GetComponentsInChildren<FpsWeapon>()) {
      // The name is compared first because Apply already changes the weapon.
      if (weapon->weaponName != weaponName || !Apply(*weapon)) continue;
      Object::Destroy(gameObject());
      return;
    }
  }
}

bool WeaponPickup::Apply(FpsWeapon& weapon) {
  weapon.Give();
  return true;
}

bool AmmoPickup::Apply(FpsWeapon& weapon) {
  if (!weapon.owned || weapon.reserve >= weapon.maxReserve) return false;
  weapon.AddAmmo(amount);
  return true;
}

}  // namespace tv
