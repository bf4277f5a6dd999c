#pragma once
// Stand-in for the player castle's marker until the castles are built: where trained units come out.
#include "platform/core/Component.h"

namespace tv {

class PlayerCastleVisuals : public Component {
 public:
  /// The marker of the current castle battle, or null.
  static inline Handle<PlayerCastleVisuals> Instance;
  /// The player castle's gate: trained units come out here.
  Handle<Transform> GatePosPlayer;
};

}  // namespace tv
