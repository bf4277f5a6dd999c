#pragma once
// Pass arithmetic shared by the animator and the legacy clip player.
#include <vector>

namespace tv {

/// How a clip's local phase follows its unwrapped normalized time u (u grows by 1 per clip length).
enum class PassMode {
  Once,      ///< phase = clamp(u, 0, 1); markers are due in the first pass only
  Loop,      ///< phase = frac(u); markers are due once in every pass
  PingPong,  ///< phase runs 0→1 in even passes and 1→0 in odd ones; markers are due once in every pass
};

/// Phase 0..1 of a clip at unwrapped normalized time u (u < 0 reads as 0).
float PhaseAt(double u, PassMode mode);

/// Appends to `out` the unwrapped times in [from, to) at which a marker at phase `marker` (0..1) is due.
/// The interval is half-open so that a marker at phase 0 fires on the first advance of a pass and no marker is reached
/// twice by consecutive advances. At most `maxCount` times are appended (guards a tiny clip against a huge step).
void CollectMarkerTimes(double from, double to, double marker, PassMode mode, int maxCount, std::vector<double>& out);

}  // namespace tv
