#pragma once
// RemoveCloseGold: clears, once, the gold piles listed by then that lie too close to its object (a castle, a
// building). It acts one frame after it starts: piles scattered in the same start pass (the battlefield and the
// castles come up together) list themselves only when they start, later in that pass.
#include "platform/core/Component.h"

namespace tv {

class RemoveCloseGold : public Component {
 public:
  /// Piles nearer than this are removed.
  float _goldDist = 5.f;

  /// Removes the listed piles nearer than `_goldDist`; stale entries are skipped, each pile is tested once.
  void ClearGold();

 protected:
  void Start() override { StartCoroutine(ClearNextFrame()); }

 private:
  Routine ClearNextFrame();
};

}  // namespace tv
