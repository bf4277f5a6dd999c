/*
 * Clones one randomly drawn prefab at start, then parents it to the component and fits its scale
 * and rotation.
 */
#include "units/AddRandomMeleeWeaponPrefabs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(AddRandomMeleeWeaponPrefabs, Component) {
  t.Field("_scaleMultiplier", &AddRandomMeleeWeaponPrefabs::_scaleMultiplier);
  t.Field("_prefabs", &AddRandomMeleeWeaponPrefabs::_prefabs);
}

void AddRandomMeleeWeaponPrefabs::Start() {
  if (_prefabs.empty()) return;
  // The upper end is excluded, so three prefabs draw 0, 1 or 2.
  const Prefab& pick = _prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(_prefabs.size())))];
  if (!pick) return;
  GameObject* weapon = Instantiate(pick, transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!weapon) return;
  Transform* w = weapon->transform();
  w->SetParent(transform(), true);
  w->SetLocalScale(w->localScale() * _scaleMultiplier);
  // Set after parenting, so the weapon lines up with its holder rather than with the world axes.
  w->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace tv
