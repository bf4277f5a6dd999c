#pragma once
// RemoveCloseGold: clears, once when it starts, the gold piles listed by then that lie too close to its object (a
// castle, a building). Piles made later, or not yet started, stay.
#include "platform/core/Component.h"

namespace tv {

class RemoveCloseGold : public Component {
 public:
  /// Piles nearer than this are removed.
  float _goldDist = 5.f;

  /// Removes the listed piles nearer than `_goldDist`; stale entries are skipped, each pile is tested once.
  void ClearGold();

 protected:
  void Start() override { ClearGold(); }
};

}  // namespace tv
