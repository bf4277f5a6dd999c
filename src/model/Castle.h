#pragma once
// Castle: one piece of a castle (a wall, a tower, the gate) with its lives. Attackers lower `lives`; the battles sum
// the pieces of a side by tag ("Player Castle", "Enemy Castle") for its strength. A piece whose lives run out breaks:
// its broken version and an explosion take its place and the piece goes, in the frame its lives are seen at 0.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Castle : public Component {
 public:
  /// Lives left; 0 or below breaks the piece (set back to 0 first).
  float lives = 100.f;
  /// Reach of the piece: an attacker is at it within its castle stopping distance plus this.
  float size = 1.f;
  /// The broken version, made where the piece stood; may be absent.
  Prefab fracture;
  /// A piece tagged "Enemy Castle" with this set ends the castle battle as won when it falls.
  bool _victoryOnDestroy = false;

  /// Rises the broken version and the explosion above the piece by this much, on the vertical axis.
  static constexpr float ExplosionHeight = 3.f;

  /// Breaks the piece now when its lives are at 0 or below (the check every frame runs).
  void CheckLives();

 protected:
  void Update() override { CheckLives(); }
};

}  // namespace tv
