#pragma once
// Stand-in for the interstitial service until it is built.

namespace tv {

struct InterstitialIntegration {
  /// An interstitial may be shown when the next scene starts.
  static inline bool AllowShowInterstitial = false;
};

}  // namespace tv
