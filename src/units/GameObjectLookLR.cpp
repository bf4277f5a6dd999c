/*
 * Compares the x of the agent's destination with the object's own and turns the answer into a
 * local x scale of 1 or -1. `known` tells "heads right" from "cannot say yet", since HeadsLeft
 * returns false for both.
 */
#include "units/GameObjectLookLR.h"

#include "model/GameController.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace tv {

bool HeadsLeft(const Component& self, const NavMeshAgent* agent, bool* known) {
  const GameController* game = GameController::Instance.get();
  *known = agent && game && game->Game1SecPassed();
  if (!*known) return false;
  return agent->destination().x < self.transform()->position().x;
}

TV_COMPONENT(GameObjectLookLR, Component) { t.Field("_agent", &GameObjectLookLR::_agent); }

void GameObjectLookLR::Update() {
  bool known = false;
  const bool left = HeadsLeft(*this, _agent.get(), &known);
  // Overwrites the whole local scale, so a size set on this very object would be lost.
  if (known) transform()->SetLocalScale(left ? glm::vec3(1.f) : glm::vec3(-1.f, 1.f, 1.f));
}

}  // namespace tv
