/*
 * Runs a weapon on two countdowns, one between shots and one for the reload, both advanced in
 * Update before the input is read. Fire and Reload check their own conditions, so they can also be
 * called directly or by name through reflection. A shot spends a cartridge first and then looks
 * for something to damage.
 */
#include "platform/fps/FpsWeapon.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/fps/FpsInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tv {

namespace {
void PlayIfSet(const Handle<AudioSource>& s) {
  if (AudioSource* a = s.get()) a->Play();
}

DamageReceiver* ReceiverOf(Transform* t) {
  // Starts at the hit object itself and climbs, so a collider on a limb finds the receiver on the
  // body's root; the nearest one wins.
  for (; t; t = t->parent())
    if (auto* r = t->gameObject()->GetComponent<DamageReceiver>()) return r;
  return nullptr;
}
}  // namespace

TV_COMPONENT(FpsWeapon, Component) {
  t.Field("weaponName", &FpsWeapon::weaponName);
  t.Field("owned", &FpsWeapon::owned);
  t.Field("magazineSize", &FpsWeapon::magazineSize);
  t.Field("ammo", &FpsWeapon::ammo);
  t.Field("reserve", &FpsWeapon::reserve);
  t.Field("maxReserve", &FpsWeapon::maxReserve);
  t.Field("fireRate", &FpsWeapon::fireRate);
  t.Field("reloadTime", &FpsWeapon::reloadTime);
  t.Field("damage", &FpsWeapon::damage);
  t.Field("range", &FpsWeapon::range);
  t.Field("eye", &FpsWeapon::eye);
  t.Field("input", &FpsWeapon::input);
  t.Field("fireSound", &FpsWeapon::fireSound);
  t.Field("dryFireSound", &FpsWeapon::dryFireSound);
  t.Field("reloadSound", &FpsWeapon::reloadSound);
  t.Method("Fire", &FpsWeapon::Fire);
  t.Method("Reload", &FpsWeapon::Reload);
  t.Method("AddAmmo", &FpsWeapon::AddAmmo);
  t.Method("Give", &FpsWeapon::Give);
}

void FpsWeapon::Start() {
  if (!input) input = GetComponent<FpsInput>();
  if (!eye) eye = GetComponentInChildren<Camera>();
  // magazineSize must not be negative, since std::clamp needs its lower bound to be no greater
  // than the upper.
  ammo = std::clamp(ammo, 0, magazineSize);
}

void FpsWeapon::Update() {
  const float dt = Time::deltaTime();
  cooldown_ = std::max(0.f, cooldown_ - dt);
  if (reloadLeft_ > 0.f) {
    reloadLeft_ -= dt;
    if (reloadLeft_ <= 0.f) FinishReload();
  }
  if (FpsInput* in = input.get()) {
    // Reload goes first: if both were pressed and the reload starts, the fire press is still
    // consumed and Fire refuses it.
    if (in->TakeReload()) Reload();
    if (in->TakeFire()) Fire();
  }
}

bool FpsWeapon::Fire() {
  if (!owned || reloading() || cooldown_ > 0.f) return false;
  // A dry click sets no cooldown, so each further press clicks again.
  if (ammo < 1) {
    PlayIfSet(dryFireSound);
    return false;
  }
  --ammo;
  // A fireRate of 4 gives 0.25 s between shots; zero or less means no wait.
  cooldown_ = fireRate > 0.f ? 1.f / fireRate : 0.f;
  PlayIfSet(fireSound);
  const Camera* view = eye.get();
  // Without a camera the cartridge is still spent and the shot counts as fired, but it hits
  // nothing.
  if (!view) return true;
  RaycastHit hit;
  if (Physics::Raycast(view->ViewportPointToRay({0.5f, 0.5f, 0.f}), hit, range, Physics::DefaultRaycastLayers,
                       QueryTriggerInteraction::Ignore) &&
      hit.collider) {
    if (DamageReceiver* r = ReceiverOf(hit.collider->transform())) {
      ++hits_;
      r->ApplyDamage(damage);
    }
  }
  return true;
}

void FpsWeapon::Reload() {
  if (!owned || reloading() || ammo >= magazineSize || reserve < 1) return;
  // The countdown must start above zero, because reloading() and Update both test for that; a
  // reloadTime of 0 would otherwise never fill the magazine.
  reloadLeft_ = std::max(reloadTime, 1e-4f);
  PlayIfSet(reloadSound);
}

void FpsWeapon::FinishReload() {
  reloadLeft_ = 0.f;
  // With 5 of 12 loaded and 4 in reserve, 4 move, leaving 9 and 0.
  const int moved = std::min(magazineSize - ammo, reserve);
  ammo += moved;
  reserve -= moved;
}

void FpsWeapon::AddAmmo(int count) {
  if (count > 0) reserve = std::min(maxReserve, reserve + count);
}

void FpsWeapon::Give() {
  owned = true;
  ammo = magazineSize;
}

}  // namespace tv
