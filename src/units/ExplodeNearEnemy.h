#pragma once
// ExplodeNearEnemy: makes its unit a walking bomb. Once the unit's target comes within 6 it blows up: a blast
// effect, 25 lives off every opposing infantry unit within 6 (tanks and turrets are spared), and the unit dies.
// It goes off once.
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace tv {

class Character;

class ExplodeNearEnemy : public Component {
 public:
  Handle<Character> _character;
  /// The blast effect to copy.
  Prefab _explosion;

  void Explode();
  bool exploded() const { return _exploded; }

  static constexpr float Range = 6.f;
  static constexpr float BlastDamage = 25.f;

  /// Bombs gone off since the counter was last cleared (the run line's `bombs`).
  static long goneOff;

 protected:
  void Update() override;

 private:
  bool _exploded = false;
};

}  // namespace tv
