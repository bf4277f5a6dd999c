/*
 * Registers the two networked test components with reflection and names their commands, remote
 * calls and synchronized fields; the Sync lines stand in the order of the mask bits 1, 2 and 4.
 */
#include "platform/net/NetTestParts.h"

#include "platform/core/Reflection.h"

namespace tv::test {

TV_COMPONENT(NetTestPlayer, NetComponent) {
  NetMembers n(t);
  n.Command("CmdHello", &NetTestPlayer::CmdHello);
  n.Rpc("RpcEcho", &NetTestPlayer::RpcEcho);
  n.Rpc("RpcName", &NetTestPlayer::RpcName);
}

TV_COMPONENT(NetTestUnit, NetComponent) {
  NetMembers n(t);
  n.Sync("clickedPosition", &NetTestUnit::clickedPosition);
  n.Sync("currentTargetPosition", &NetTestUnit::currentTargetPosition);
  n.Sync("goingToClickedPos", &NetTestUnit::goingToClickedPos);
}

}  // namespace tv::test
