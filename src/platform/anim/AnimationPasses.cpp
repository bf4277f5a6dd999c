#include "platform/anim/AnimationPasses.h"

#include <algorithm>
#include <cmath>

namespace tv {

float PhaseAt(double u, PassMode mode) {
  if (!(u > 0.0)) return 0.0f;
  switch (mode) {
    case PassMode::Once:
      return static_cast<float>(std::min(u, 1.0));
    case PassMode::Loop:
      return static_cast<float>(u - std::floor(u));
    case PassMode::PingPong: {
      const double pass = std::floor(u);
      const double local = u - pass;
      return static_cast<float>(std::fmod(pass, 2.0) == 0.0 ? local : 1.0 - local);
    }
  }
  return 0.0f;
}

void CollectMarkerTimes(double from, double to, double marker, PassMode mode, int maxCount, std::vector<double>& out) {
  if (!(to > from) || maxCount <= 0) return;
  marker = std::clamp(marker, 0.0, 1.0);
  if (mode == PassMode::Once) {
    if (from <= marker && marker < to) out.push_back(marker);
    return;
  }
  // Pass k covers [k, k+1); its marker is due at k + marker (Loop, or an even PingPong pass) or at k + 1 - marker
  // (an odd PingPong pass, which plays backwards).
  const double firstPass = std::max(0.0, std::floor(from) - 1.0);
  int added = 0;
  for (double pass = firstPass; pass < to && added < maxCount; pass += 1.0) {
    const bool backwards = mode == PassMode::PingPong && std::fmod(pass, 2.0) != 0.0;
    const double due = pass + (backwards ? 1.0 - marker : marker);
    if (due >= from && due < to) {
      out.push_back(due);
      ++added;
    }
  }
}

}  // namespace tv
