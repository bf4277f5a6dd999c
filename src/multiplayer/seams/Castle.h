#pragma once
// Stand-in for the castle piece until the castle battle brings it: its lives and reach, and its removal once its
// lives run out (in the frame they are seen at 0 or below).
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Castle : public Component {
 public:
  /// Lives left; 0 or below removes the piece.
  float lives = 100.f;
  /// Reach of the piece: an attacker is at it within its castle stopping distance plus this.
  float size = 1.f;
  Prefab fracture;
  bool _victoryOnDestroy = false;

  void CheckLives();

 protected:
  void Update() override { CheckLives(); }
};

}  // namespace tv
