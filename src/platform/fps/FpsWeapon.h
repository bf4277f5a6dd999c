#pragma once
// FpsWeapon: a first-person hand gun (the pistol): a magazine and a reserve of cartridges, a rate of fire, a timed
// reload and a dry click when empty. A shot is a ray through the centre of its camera's view; the first collider
// hit hands the damage to the DamageReceiver on its object (or a parent), if any. A weapon is carried but unusable
// until `owned` (a weapon pickup gives it).
#include <string>

#include "platform/core/Component.h"

namespace tv {

class AudioSource;
class Camera;
class FpsInput;

class FpsWeapon : public Component {
 public:
  /// The name weapon pickups give it by.
  std::string weaponName = "Pistol";
  bool owned = false;
  /// Cartridges per magazine; in the magazine; in reserve; at most in reserve.
  int magazineSize = 12;
  int ammo = 12;
  int reserve = 24;
  int maxReserve = 96;
  /// Shots per second at most.
  float fireRate = 4.f;
  /// Seconds from the reload's start until the magazine is full.
  float reloadTime = 1.2f;
  /// Handed to the receiver per hit.
  float damage = 30.f;
  /// Longest shot, units.
  float range = 100.f;
  /// The view the shots go through (its centre).
  Handle<Camera> eye;
  /// Looked up on the object when unset.
  Handle<FpsInput> input;
  /// Optional sounds.
  Handle<AudioSource> fireSound;
  Handle<AudioSource> dryFireSound;
  Handle<AudioSource> reloadSound;

  /// One shot if ready; a dry click when the magazine is empty. Returns true when a cartridge was fired.
  bool Fire();
  /// Starts a reload when the magazine is not full and the reserve holds cartridges.
  void Reload();
  /// Adds to the reserve (up to `maxReserve`).
  void AddAmmo(int count);
  /// Makes the weapon usable with a full magazine.
  void Give();
  bool reloading() const { return reloadLeft_ > 0.f; }
  /// Hits on objects with a receiver since the weapon was made.
  int hits() const { return hits_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void FinishReload();

  float cooldown_ = 0.f;
  float reloadLeft_ = 0.f;
  int hits_ = 0;
};

}  // namespace tv
