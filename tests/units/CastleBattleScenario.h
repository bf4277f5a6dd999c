#pragma once
// A castle battle at location 0_3 built straight from the unit templates, shared by the castle tests and the
// benchmark: the "Game" scene in its castle layout, N units (half per side, one in five of them a gold miner at
// work), the fighters ordered to attack. The enemy builder is kept broke, so N stays N.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "campaign/LocationInfo.h"
#include "model/EnemySpawner.h"
#include "model/GameModel.h"
#include "model/PlayerCastleVisuals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "units/Character.h"

namespace tv::test {

struct CastleBattleScenario {
  /// Loads the castle battle and places `units` units. False when the scene or a template is missing.
  static bool Build(Engine& engine, int units) {
    GameModel::LocationInfo = std::make_shared<LocationInfo>("0_3", 3, 1, 3, 2, "Burn down the Oqaris Kingdom", 4, 200, false);
    GameModel::SetLevel(0);
    GameModel::CurrentLocationIndex = 3;
    if (!engine.LoadSceneNow("Game")) return false;
    engine.Step();  // the battle starts: battlefield, castles, piles
    engine.Step();
    EnemySpawner::Gold = -1e9f;
    const PlayerCastleVisuals* castle = PlayerCastleVisuals::Instance.get();
    GameObject* enemyGate = GameObject::FindWithTag("Enemy spawn position");
    if (!castle || !castle->GatePosPlayer || !enemyGate) return false;
    static const char* kPlayer[] = {"CastleTroops/Knight", "CastleTroops/Archer", "CastleTroops/UnarmedKnight",
                                    "CastleTroops/Rifleman"};
    static const char* kEnemy[] = {"Units/Goblin", "Units/EnemyViking", "Units/BadKnight"};
    const int perSide = units / 2, miners = perSide / 5;
    for (int i = 0; i < perSide - miners; ++i) {
      const float z = -10.f + 2.f * static_cast<float>(i % 10), row = 2.f * static_cast<float>(i / 10);
      if (!Place(kPlayer[i % 4], glm::vec3(-14.f - row, 3.f, z), false, nullptr)) return false;
      if (!Place(kEnemy[i % 3], glm::vec3(14.f + row, 3.f, z), true, nullptr)) return false;
    }
    engine.Step();  // the fighters start
    GameModel::OnPlayerSelectAttackInvoke();
    GameModel::OnOpponentSelectAttackInvoke();
    // Miners come after the orders: they mine until the next one.
    for (int i = 0; i < miners; ++i) {
      const float z = -4.f + 2.f * static_cast<float>(i % 5);
      if (!Place("CastleTroops/GoldMiner", glm::vec3(-30.f, 3.f, z), false, castle->GatePosPlayer.get())) return false;
      if (!Place("Units/GoldMiner", glm::vec3(30.f, 3.f, z), true, enemyGate->transform())) return false;
    }
    engine.Step();
    return true;
  }

  static bool Place(const char* path, glm::vec3 at, bool enemy, Transform* gate) {
    const Template* t = Resources::LoadTemplate(path);
    if (!t) return false;
    GameObject* go = Instantiate(t, at, EulerToQuat(glm::vec3(0.f, enemy ? -90.f : 90.f, 0.f)));
    go->transform()->SetLocalScale(go->transform()->localScale() * 2.f);
    Character* unit = go->GetComponent<Character>();
    if (!unit) return false;
    if (gate) unit->SetResourceGatePosition(gate);
    if (enemy) {
      unit->SetIsEnemy();
      GameModel::AddEnemyTroop(go->transform());
    } else {
      GameModel::AddPlayerTroop(go->transform());
    }
    return true;
  }
};

}  // namespace tv::test
