#pragma once

namespace tv {

/// What the last Render call did; benchmarks and tests read it to check batching.
struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;  ///< world and UI draw calls together
  int instances = 0;  ///< world instances drawn (every limb of a figure counts)
  int uiBatches = 0;
  int texts = 0;
};

}  // namespace tv
