/*
 * Turns one army point into enemy units by delayed calls. Start empties the shared enemy lists and
 * schedules SpawnUnit once, plus up to five more times at higher levels. Each call settles a kind,
 * clones it and adds the unit to EnemyTroops. That list also drives the unit cap and the names, so
 * the points affect each other through it.
 */
#include "model/EnemySpawnPoint.h"

#include <set>
#include <string>

#include "model/GameModel.h"
#include "model/SpawnPointUnits.h"
#include "model/UnitsRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "units/BaseCharacter.h"

namespace tv {

namespace {
// Each broken template is reported once, however many points use it.
void ReportBadTemplate(const std::string& path) {
  static std::set<std::string> reported;
  if (reported.insert(path).second) Debug::LogError("EnemySpawnPoint: template '" + path + "' has no unit component");
}
}  // namespace

TV_COMPONENT(EnemySpawnPoint, Component) {
  t.Field("_unitType", &EnemySpawnPoint::_unitType);
  // The delayed calls find the method by this string, so it must match the one given to Invoke.
  t.Method("SpawnUnit", &EnemySpawnPoint::SpawnUnit);
}

void EnemySpawnPoint::Start() {
  // Every point of both armies starts in the same frame, before any unit is made, so EnemyTroops ends up holding
  // exactly the enemy army's units.
  GameModel::EnemyGoldCollectors = {};
  GameModel::EnemyTroops = {};
  GameModel::OnOpponentSelectDefenseInvoke();
  Invoke("SpawnUnit", 0.1f * Random::value());
  const int level = GameModel::Level();
  const float keepChance = static_cast<float>(level) * 0.001f;
  // Each wave schedules one certain extra call and one nearly certain: at level 20 keepChance is
  // 0.02, so about 2% of the waves lack the second. `_second` is set before any SpawnUnit runs, so
  // the point's first unit is redrawn too.
  auto secondWave = [&] {
    _second = true;
    if (Random::value() > keepChance) ScheduleAdditionalUnit();
    ScheduleAdditionalUnit();
  };
  if (level >= 11) secondWave();
  if (level >= 16) secondWave();
  if (level >= 31 && Random::value() > keepChance) ScheduleAdditionalUnit();
}

void EnemySpawnPoint::ScheduleAdditionalUnit() {
  Invoke("SpawnUnit", 0.1f * Random::value());
  Debug::Log("SpawnAdditionalUnit");
}

void EnemySpawnPoint::SpawnUnit() {
  if (_unitType == UnitTypes::Random) {
    // About 3 in 10 Random points make nothing. Once a kind is drawn it replaces Random, so later
    // calls skip this roll.
    if (Random::value() > 0.7f) {
      Object::Destroy(gameObject());  // its pending calls end with it
      return;
    }
    _unitType = UnitsRegistry::GetRandomUnit();
  } else if (_second) {
    _unitType = UnitsRegistry::GetRandomUnit();
  }
  if (static_cast<int>(GameModel::EnemyTroops.size()) > GameModel::MaxEnemyUnits) {
    Object::Destroy(gameObject());
    return;
  }
  const UnitTypes kind = SpawnedKind(_unitType);
  if (kind == UnitTypes::Turret && _second) return;  // the point stays
  const UnitInfo* info = nullptr;
  GameObject* unit = CloneCatalogueUnit(kind, transform(), _unitsSpawnedCount, &info);
  if (!unit) return;
  BaseCharacter* base = unit->GetComponent<BaseCharacter>();
  // Checked before registration, so an object that is no unit never enters EnemyTroops.
  if (!base) {
    ReportBadTemplate(info->PrefabPath);
    Object::Destroy(unit);
    return;
  }
  base->SetIsEnemy();
  unit->SetName("Enemy" + UnitTypeName(kind) + std::to_string(GameModel::EnemyTroops.size()));
  GameModel::AddEnemyTroop(unit->transform());
  ++_unitsSpawnedCount;
}

}  // namespace tv
