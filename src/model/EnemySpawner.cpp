/*
 * Runs an endless build loop for the enemy side of a castle battle. StartBuildNextUnit picks a
 * kind, copies its catalogue entry and sets a countdown; Update runs the countdown, has SpawnUnit
 * bring the unit out if there is gold, and starts the next build in the same frame. Attack orders
 * are considered only in a frame where a build ends. Awake prepares the parent object and the gate
 * that SpawnUnit uses later.
 */
#include "model/EnemySpawner.h"

#include <string>

#include "model/GameModel.h"
#include "model/UnitsRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "units/Character.h"
#include "units/CharacterAAA.h"

namespace tv {

TV_COMPONENT(EnemySpawner, Component) {
  t.Field("_unitTypes", &EnemySpawner::_unitTypes);
  t.Field("_timerBuildAddMin", &EnemySpawner::_timerBuildAddMin);
  t.Field("_timerBuildAddMax", &EnemySpawner::_timerBuildAddMax);
  t.Field("_minGoldMiners", &EnemySpawner::_minGoldMiners);
  t.Field("_attackInterval", &EnemySpawner::_attackInterval);
  t.Field("_additionalGoldMinerChance", &EnemySpawner::_additionalGoldMinerChance);
  t.Field("_neededTroopsToAttack", &EnemySpawner::_neededTroopsToAttack);
  t.Field("_spawnPos", &EnemySpawner::_spawnPos);
  t.Field("_goldCollector", &EnemySpawner::_goldCollector);
  t.Method("SpawnUnit", &EnemySpawner::SpawnUnit);
}

namespace {
bool TutorialBattle() { return GameModel::CurrentLocationIndex == 0 && GameModel::Level() == 0; }
}  // namespace

void EnemySpawner::Awake() {
  enemyParent = GameObject::Create("Enemies");
  if (!_spawnPos)
    if (GameObject* gate = GameObject::FindWithTag("Enemy spawn position")) _spawnPos = gate->transform();
}

void EnemySpawner::Start() {
  Gold = 100.f;
  // Both lists are emptied before the first build is chosen, because ChooseNextUnit counts the
  // collectors: entries left from an earlier battle would pass for miners of this one.
  GameModel::EnemyGoldCollectors = {};
  GameModel::EnemyTroops = {};
  StartBuildNextUnit();
  Instance = this;
  GameModel::OnOpponentSelectDefenseInvoke();
  // The first build above was chosen before this default applies.
  if (_additionalGoldMinerChance == 0.f) _additionalGoldMinerChance = 0.8f;
}

// The miner minimum comes first, then the chance, then the fighting kinds. With the chance at 0.8,
// about one build in five is still a miner once the minimum is met.
UnitTypes EnemySpawner::ChooseNextUnit() {
  const int miners = static_cast<int>(GameModel::EnemyGoldCollectors.size());
  // With no fighting kinds to choose from, the build is a miner.
  if (miners < _minGoldMiners || Random::value() > _additionalGoldMinerChance || _unitTypes.empty())
    return GameModel::Level() == 2 ? UnitTypes::GoldMinerAlien : UnitTypes::GoldMiner;
  // The list is known to be non-empty here. The upper bound passed is its size, so the index
  // relies on Range leaving that bound out.
  return _unitTypes[static_cast<size_t>(Random::Range(0, static_cast<int>(_unitTypes.size())))];
}

void EnemySpawner::StartBuildNextUnit() {
  _currentUnitType = ChooseNextUnit();
  if (const UnitInfo* info = UnitsRegistry::Find(_currentUnitType))
    _currentUnitInfo = *info;
  else
    _currentUnitInfo = UnitInfo("", 0, 0);  // dropped when it completes, with a line naming it
  // With the default bounds 7 and 14 and a BuildTime of 5, the wait is 12 to 19 s; the tutorial
  // battle doubles the sum, not just the random part, giving 24 to 38 s.
  _timerToSpawn = Random::Range(_timerBuildAddMin, _timerBuildAddMax) + static_cast<float>(_currentUnitInfo.BuildTime);
  if (TutorialBattle()) _timerToSpawn *= 2.f;
}

void EnemySpawner::Update() {
  _timerToSpawn -= Time::deltaTime();
  if (_timerToSpawn >= 0.f) return;
  // Any gold above 0 pays for any unit: with 10 left and a price of 50 the balance becomes -40,
  // and later builds are dropped until income lifts it above 0.
  if (Gold > 0.f) SpawnUnit();  // otherwise the unit in the making is dropped, unpaid
  StartBuildNextUnit();
  const float now = Time::timeSinceLevelLoad();
  // Both conditions must hold when a build ends. With the defaults that takes at least 4 listed
  // troops and more than 25 s since the last order, or since the scene loaded for the first one.
  if (static_cast<int>(GameModel::EnemyTroops.size()) > _neededTroopsToAttack &&
      now > _lastAttackTime + static_cast<float>(_attackInterval)) {
    Debug::Log("A.I. Attack~!!");
    GameModel::OnOpponentSelectAttackInvoke();
    _lastAttackTime = now;
  }
}

void EnemySpawner::SpawnUnit() {
  const std::string kind = UnitTypeName(_currentUnitType);
  const bool miner = _currentUnitType == UnitTypes::GoldMiner || _currentUnitType == UnitTypes::GoldMinerAlien;
  // For miner kinds the scene's collector wins over the catalogue template, and is used even when
  // the catalogue path is empty; the price still comes from the catalogue entry.
  const Template* tmpl = miner && _goldCollector ? _goldCollector.tmpl
                         : _currentUnitInfo.PrefabPath.empty() ? nullptr
                                                               : Resources::LoadTemplate(_currentUnitInfo.PrefabPath);
  if (!tmpl) {
    Debug::LogWarning("EnemySpawner: no catalogue entry or template for the unit kind " + kind + "; the build is dropped");
    return;
  }
  // Taken only after a template was found, so a build dropped above costs nothing.
  Gold -= static_cast<float>(_currentUnitInfo.TroopCosts);
  Transform* gate = _spawnPos.get();
  const glm::vec3 at = gate ? gate->position() : transform()->position();
  const glm::quat turn = gate ? gate->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
  GameObject* unit = Instantiate(tmpl, at, turn);
  if (!unit) return;
  if (CharacterAAA* collector = unit->GetComponent<CharacterAAA>()) {
    collector->SetIsEnemy();
    collector->SetResourceGatePosition(gate);
    unit->transform()->SetLocalScale(unit->transform()->localScale() * UnitScale);
    if (GameObject* parent = enemyParent.get()) unit->transform()->SetParent(parent->transform());
    return;  // in no unit list
  }
  if (Character* infantry = unit->GetComponent<Character>()) {
    infantry->SetIsEnemy();
    infantry->SetResourceGatePosition(gate);  // where its miners bring their gold
  } else {
    Debug::LogWarning("EnemySpawner: the unit kind " + kind + " is no infantry unit");
  }
  unit->transform()->SetLocalScale(unit->transform()->localScale() * UnitScale);
  if (GameObject* parent = enemyParent.get()) unit->transform()->SetParent(parent->transform());
  GameModel::AddEnemyTroop(unit->transform());
}

}  // namespace tv
