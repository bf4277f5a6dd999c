#pragma once
// AddRandomMeleeWeaponPrefabs: at start, arms its unit with one weapon drawn from `_prefabs`, held as a child at
// the component's place, scaled by `_scaleMultiplier`. An empty list adds nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace tv {

class AddRandomMeleeWeaponPrefabs : public Component {
 public:
  float _scaleMultiplier = 1.f;
  std::vector<Prefab> _prefabs;

 protected:
  void Start() override;
};

}  // namespace tv
