#pragma once
// RemoveNearbyFormationButtons: on a scenery object, hides the deployment points on or next to it once, then
// removes itself. The scenery is expected to appear after the grid is built.
#include "platform/core/Component.h"

namespace tv {

class RemoveNearbyFormationButtons : public Component {
 public:
  /// A point is hidden when nearer than this (world units, straight line)...
  static constexpr float MaxDistance = 10.f;
  /// ...and nearer than this along z.
  static constexpr float MaxDepthDifference = 8.f;
  /// This component goes after this long, s (game clock).
  static constexpr float LateDestroyDelay = 0.1f;

  /// Removes this component (not its object).
  void LateDestroy();

 protected:
  void Start() override;
};

}  // namespace tv
