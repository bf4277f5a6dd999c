#pragma once
// Shared set-up for the tank and turret tests: armoured units built in code with the parts the code uses (nose,
// muzzle effect, smoke, agent), and bare opponents that only stand in a list.
#include <memory>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "units/TankShell.h"
#include "units/TankUnit.h"

namespace tv::test {

/// A child point of `parent` at a local offset.
inline Transform* MakePoint(GameObject* parent, const char* name, glm::vec3 local) {
  GameObject* p = GameObject::Create(name, parent->transform());
  p->transform()->SetLocalPosition(local);
  return p->transform();
}

/// An inactive particle effect under `parent`.
inline ParticleSystem* MakeEffect(GameObject* parent, const char* name) {
  GameObject* fx = GameObject::Create(name, parent->transform());
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  fx->SetActive(false);
  return ps;
}

/// Registers `node` on its side's lists.
inline void Register(Side side, Transform* node) {
  switch (side) {
    case Side::Player: GameModel::AddPlayerTroop(node); break;
    case Side::Ally: GameModel::AddAllyTroop(node); break;
    case Side::Enemy: GameModel::AddEnemyTroop(node); break;
  }
}

/// An armoured unit of kind `Kind` facing +z, registered on its side, not yet started: nose 3 ahead, a muzzle
/// effect, smoke, and (for the tank kinds) an agent that LateEnableAgent switches on.
template <class Kind>
Kind* MakeArmour(Side side, glm::vec3 at, bool withAgent = true) {
  GameObject* go = GameObject::Create("Tank");
  go->transform()->SetPosition(at);
  if (withAgent) {
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 4.f;
    agent->radius = 1.5f;
    agent->SetEnabled(false);
  }
  Kind* k = go->AddComponent<Kind>();
  k->FrontPoint = MakePoint(go, "FrontPoint", glm::vec3(0.f, 0.f, 3.f));
  k->_raycastPoint = MakePoint(go, "RaycastPoint", glm::vec3(0.f, 3.f, 3.f));
  k->FiringParticles = MakeEffect(go, "Muzzle");
  k->DamageParticles = MakeEffect(go, "Smoke");
  if (side == Side::Enemy) k->SetIsEnemy();
  if (side == Side::Ally) k->SetIsAlly();
  Register(side, go->transform());
  return k;
}

/// An opponent that only stands in its side's lists (no behaviour of its own).
inline Transform* MakeDummy(Side side, glm::vec3 at) {
  GameObject* go = GameObject::Create("Dummy");
  go->transform()->SetPosition(at);
  Register(side, go->transform());
  return go->transform();
}

/// A fresh engine on flat ground for each case, the log captured, the battle state reset before and after.
class ArmourTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  void TearDown() override {
    engine_.reset();
    GameModel::CharactersCanDie = true;
    ResetUnits();
  }
  /// Table cases must not see the units of the case before.
  void NewWorld() {
    engine_.reset();
    ResetUnits();
    engine_ = std::make_unique<Engine>();
    MakeGround();
  }
  /// Starts what was made, lets the agents come on and orders both sides to attack.
  void StartAndAttack() {
    engine_->Step();
    engine_->Step();
    GameModel::OnPlayerSelectAttackInvoke();
    GameModel::OnOpponentSelectAttackInvoke();
  }
  LogCapture log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tv::test
