#pragma once
// Facing by destination: flat unit looks turn to where their agent heads, once the battle has run for a second
// (during set-up and the first second they keep the facing they were made with). GameObjectLookLR mirrors its
// object through its local scale (templates put it below a scaled root); HeadLook and HeadLookA mirror a head
// sprite, drawn facing opposite ways.
#include "platform/core/Component.h"

namespace tv {

class NavMeshAgent;

/// The agent's destination lies left of the object (smaller x); false when facing must wait (no agent, or the
/// battle's first second not yet over).
bool HeadsLeft(const Component& self, const NavMeshAgent* agent, bool* known);

class GameObjectLookLR : public Component {
 public:
  Handle<NavMeshAgent> _agent;

 protected:
  void Update() override;
};

}  // namespace tv
