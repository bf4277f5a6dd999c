#pragma once
// Stand-in for the sniper recoil until the sniper mode is built: only the shared camera lift the battle camera reads.

namespace tv {

struct SniperRecoil {
  /// The camera lift of the running recoils this frame, world units; 0 when none runs.
  static inline float AddedHeight = 0.f;
};

}  // namespace tv
