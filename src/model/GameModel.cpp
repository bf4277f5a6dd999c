/*
 * Keeps the books of a battle: the reset, units joining and dying, the orders and the start gold.
 * Each Add method has a death method that must take the unit out of exactly the lists the Add
 * method put it in. Attack and defence orders store the tactic before raising events, so a
 * subscriber that reads it sees the new value.
 */
#include "model/GameModel.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "platform/core/RunReport.h"

namespace tv {

namespace {
// Keeps the order of the remaining entries. It removes one entry per call, so a unit added twice
// would stay listed after one death.
template <class T>
void RemoveFirst(std::vector<Handle<T>>& list, const Handle<T>& entry) {
  if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) list.erase(it);
}
// Built from the stored slot and generation, so a unit destroyed earlier in this frame still matches its entry.
Handle<GameObject> ObjectOf(Transform* node) { return Handle<GameObject>(node->gameObject()); }
}  // namespace

void GameModel::InitGame() {
  ResetGold();
  FPSMode = false;
  LastFPSRecoilTime = 0.f;
  FPSModeStartTime = 0.f;
  PlayerTactic = TacticTypes::Defend;
  // Fresh lists, not cleared ones: copies taken elsewhere keep their old contents.
  GoldResources = {};
  PlayerGoldCollectors = {};
  PlayerTroops = {};
  EnemyGoldCollectors = {};
  EnemyTroops = {};
  PlayerAllUnits = {};
  EnemyAllUnits = {};
  AllyAllUnits = {};
  CrouchCoverList = {};
  if (Level() > 4) {
    MinTroopsCountA = 10;
    MinTroopsCountB = 6;
  }
}

// With the cap at 55, level 3 gives 400 + 132 = 532, and levels 55 and 60 both give 2820. Level
// -10 would give -40 and is raised to 0.
void GameModel::ResetGold() {
  // 64-bit: a damaged stored level far below zero must not overflow; it leaves the player with no gold.
  const std::int64_t gold = 400 + 44 * static_cast<std::int64_t>(std::min(Level(), MaxLevelCappedGold));
  Gold = static_cast<int>(std::max<std::int64_t>(gold, 0));
}

void GameModel::AddPlayerTroop(Transform* node) {
  assert(node && "AddPlayerTroop needs a unit's transform");
  PlayerTroops.emplace_back(node);
  AllyAllUnits.push_back(ObjectOf(node));
  PlayerAllUnits.push_back(ObjectOf(node));
}

// Allies enter neither PlayerTroops nor PlayerAllUnits, so their deaths do not change the count
// that decides defeat.
void GameModel::AddAllyTroop(Transform* node) {
  assert(node && "AddAllyTroop needs a unit's transform");
  AllyAllUnits.push_back(ObjectOf(node));
}

void GameModel::AddEnemyTroop(Transform* node) {
  assert(node && "AddEnemyTroop needs a unit's transform");
  EnemyTroops.emplace_back(node);
  EnemyAllUnits.push_back(ObjectOf(node));
}

void GameModel::RegisterPlayerTroopDeath(Transform* node) {
  // ObjectOf reads through the pointer, so null has to be turned away first.
  if (!node) return;
  RemoveFirst(PlayerTroops, Handle<Transform>(node));
  RemoveFirst(AllyAllUnits, ObjectOf(node));
  RemoveFirst(PlayerAllUnits, ObjectOf(node));
}

void GameModel::RegisterAllyTroopDeath(Transform* node) {
  if (!node) return;
  RemoveFirst(AllyAllUnits, ObjectOf(node));
}

void GameModel::RegisterEnemyTroopDeath(Transform* node) {
  if (!node) return;
  RemoveFirst(EnemyTroops, Handle<Transform>(node));
  RemoveFirst(EnemyAllUnits, ObjectOf(node));
}

// The general change event goes out before the attack event; a subscriber to both can rely on that
// order.
void GameModel::OnPlayerSelectAttackInvoke() {
  PlayerTactic = TacticTypes::Attack;
  OnPlayerTacticChange.Invoke();
  OnPlayerAttackStart.Invoke();
}

void GameModel::OnPlayerSelectDefenseInvoke() {
  PlayerTactic = TacticTypes::Defend;
  OnPlayerTacticChange.Invoke();
  OnPlayerDefenseStart.Invoke();
}

void GameModel::OnPlayerSelectIdleInvoke() {
  OnPlayerTacticChange.Invoke();
  OnPlayerIdleStart.Invoke();
}

void GameModel::OnOpponentSelectAttackInvoke() {
  OpponentTactic = TacticTypes::Attack;
  OnOpponentTacticChange.Invoke();
  OnOpponentAttackStart.Invoke();
}

void GameModel::OnOpponentSelectDefenseInvoke() {
  OpponentTactic = TacticTypes::Defend;
  OnOpponentTacticChange.Invoke();
  OnOpponentDefenseStart.Invoke();
}

void GameModel::OnOpponentSelectIdleInvoke() {
  OnOpponentTacticChange.Invoke();
  OnOpponentIdleStart.Invoke();
}

TV_RUN_REPORT(10, "level", [] { return std::to_string(GameModel::Level()); });
TV_RUN_REPORT(20, "gold", [] { return std::to_string(GameModel::Gold); });

}  // namespace tv
