#pragma once
// Shared set-up for the battle model tests: the static battle state back to its process-start values.
#include "model/GameController.h"
#include "model/GameModel.h"
#include "model/Manager.h"
#include "model/UnitsRegistry.h"
#include "platform/services/Services.h"
#include "services/AnalyticsIntegration.h"
#include "services/InterstitialIntegration.h"
#include "services/MoreAppsButton.h"
#include "platform/core/GameObject.h"

namespace tv::test {

/// Every static of the battle model as at process start (the state outlives engines, so each test starts here).
inline void ResetBattleModel() {
  GameModel::Gold = 0;
  GameModel::PlayerTactic = TacticTypes::Defend;
  GameModel::OpponentTactic = TacticTypes::Defend;
  for (GameModel::GameEvent* e :
       {&GameModel::OnPlayerTacticChange, &GameModel::OnPlayerAttackStart, &GameModel::OnPlayerDefenseStart,
        &GameModel::OnPlayerIdleStart, &GameModel::OnOpponentTacticChange, &GameModel::OnOpponentAttackStart,
        &GameModel::OnOpponentDefenseStart, &GameModel::OnOpponentIdleStart, &GameModel::OnPressMission,
        &GameModel::OnPlayerWin, &GameModel::OnStart})
    e->Clear();
  GameModel::GoldResources = {};
  GameModel::CrouchCoverList = {};
  GameModel::PlayerGoldCollectors = {};
  GameModel::PlayerTroops = {};
  GameModel::PlayerAllUnits = {};
  GameModel::EnemyGoldCollectors = {};
  GameModel::EnemyTroops = {};
  GameModel::EnemyAllUnits = {};
  GameModel::AllyAllUnits = {};
  GameModel::LocationInfo = nullptr;
  GameModel::EnemyHouseSprite.clear();
  GameModel::CurrentLocationIndex = 0;
  GameModel::EnemyUnitColor = 0;
  GameModel::BackgroundType = BackgroundTypes::Forest;
  GameModel::LastFPSRecoilTime = 0.f;
  GameModel::FPSModeStartTime = 0.f;
  GameModel::FPSMode = false;
  GameModel::MinTroopsCountA = 7;
  GameModel::MinTroopsCountB = 4;
  GameModel::EasyMode = false;
  GameModel::EnemyTanks = 0;
  GameModel::IsInFPSMode = false;
  UnitsRegistry::UnitsInfo.clear();
  UnitsRegistry::DefaultUnits.clear();
  UnitsRegistry::EnemyTanks.clear();
  UnitsRegistry::DesertAllyUnits.clear();
  UnitsRegistry::TanksCurrent = 0;
  GameController::_loggedAppStart = false;
  // The app services start each test as in a fresh run of the app.
  InterstitialIntegration::ResetRun();
  AnalyticsIntegration::ResetRun();
  MoreAppsButton::_levelLoadCounter = 0;
  Services::Reset();
  Manager::gameOver = false;
  Manager::victory = false;
  Manager::enemiesKilled = 0;
}

/// A bare unit: an object whose transform is its node.
inline Transform* MakeUnit(const char* name = "Unit") { return GameObject::Create(name)->transform(); }

}  // namespace tv::test
