#include "campaign/VictoryStars.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(VictoryStars, Component) { t.Field("_stars", &VictoryStars::_stars); }

void VictoryStars::Start() {
  const int n = static_cast<int>(_stars.size());
  if (n == 0) return;  // no star to show, and no empty range to draw from
  const int k = Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    GameObject* star = _stars[i].get();
    if (!star) continue;
    star->SetActive(false);
    star->SetActive(i <= k);
  }
}

}  // namespace tv
