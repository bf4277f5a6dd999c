#pragma once
// Draws its sprite in order of its world x (cut towards zero) on top of `sortingOrder`.
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace tv {

class SortingOrderScript : public Component {
 public:
  int sortingOrder = 0;
  Handle<SpriteRenderer> sprite;
  /// `sortingOrder` plus x cut towards zero, x first clamped to what an int holds.
  static int OrderAt(int sortingOrder, float x);
  void Start() override;
  void Update() override;
};

}  // namespace tv
