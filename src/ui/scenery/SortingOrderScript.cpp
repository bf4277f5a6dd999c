/*
 * Start caches the sprite renderer, and Update recomputes its order each frame from the current
 * world x.
 */
#include "ui/scenery/SortingOrderScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SortingOrderScript, Component) {
  t.Field("sortingOrder", &SortingOrderScript::sortingOrder);
}

int SortingOrderScript::OrderAt(int sortingOrder, float x) {
  if (!(x == x)) x = 0.f;  // NaN
  // 2.9 becomes 2 and -2.9 becomes -2, so x values between -1 and 1 share one order.
  const double cut = std::trunc(std::clamp(static_cast<double>(x), -1e9, 1e9));
  // The sum is made in double, where it cannot overflow, and clamped first because casting an
  // out-of-range double to int is undefined.
  return static_cast<int>(std::clamp(sortingOrder + cut, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

void SortingOrderScript::Start() { sprite = GetComponent<SpriteRenderer>(); }

void SortingOrderScript::Update() {
  if (SpriteRenderer* s = sprite.get()) s->sortingOrder = OrderAt(sortingOrder, transform()->position().x);
}

}  // namespace tv
