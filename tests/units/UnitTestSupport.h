#pragma once
// Shared set-up for the unit tests: a clean battle state, flat walkable ground and units built in code.
#include <glm/glm.hpp>

#include "../model/ModelTestSupport.h"
#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWalkable.h"
#include "units/BattleRunReport.h"
#include "model/Manager.h"
#include "units/Character.h"
#include "units/CombatStats.h"
#include "units/FPSPlayer.h"
#include "model/EnemySpawner.h"
#include "ui/HUDFPS.h"

namespace tv::test {

enum class Side { Player, Ally, Enemy };

/// The unit statics as well as the battle model's.
inline void ResetUnits() {
  ResetBattleModel();
  FPSPlayer::Instance = nullptr;
  BattleRunReport::Reset();
  CombatStats::Reset();
  Manager::enemiesKilled = 0;
  EnemySpawner::Gold = 0;
  HUDFPS::fps = 60.f;
}

/// A 200 × 200 walkable ground with its top at y = 0.
inline GameObject* MakeGround() {
  GameObject* g = GameObject::Create("Ground");
  g->transform()->SetPosition(glm::vec3(0.f, -0.5f, 0.f));
  g->transform()->SetLocalScale(glm::vec3(200.f, 1.f, 200.f));
  g->AddComponent<NavMeshWalkable>();
  return g;
}

/// An infantry unit registered on its side, not yet started (fields may still be set).
inline Character* MakeInfantry(Side side, glm::vec3 at, float reach = 2.f, bool withAgent = true) {
  GameObject* go = GameObject::Create("Unit");
  go->transform()->SetPosition(at);
  if (withAgent) go->AddComponent<NavMeshAgent>();
  Character* c = go->AddComponent<Character>();
  c->minAttackDistance = reach;
  switch (side) {
    case Side::Player: GameModel::AddPlayerTroop(go->transform()); break;
    case Side::Ally: c->SetIsAlly(); GameModel::AddAllyTroop(go->transform()); break;
    case Side::Enemy: c->SetIsEnemy(); GameModel::AddEnemyTroop(go->transform()); break;
  }
  return c;
}

}  // namespace tv::test
