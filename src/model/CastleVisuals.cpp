// Registration of the two castle markers, which have no code of their own beyond recording themselves.
#include "model/EnemyCastleVisuals.h"
#include "model/PlayerCastleVisuals.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(PlayerCastleVisuals, Component) {
  t.Field("DefensePosPlayer", &PlayerCastleVisuals::DefensePosPlayer);
  t.Field("GatePosPlayer", &PlayerCastleVisuals::GatePosPlayer);
}

TV_COMPONENT(EnemyCastleVisuals, Component) {
  t.Field("DefensePosOpponent", &EnemyCastleVisuals::DefensePosOpponent);
}

}  // namespace tv
