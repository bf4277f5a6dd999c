#include "model/AllySpawnPoint.h"

#include <set>
#include <string>

#include "model/GameModel.h"
#include "model/SpawnPointUnits.h"
#include "model/UnitsRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "units/Character.h"

namespace tv {

namespace {
// Each broken template is reported once, however many points use it.
void ReportBadTemplate(const std::string& path) {
  static std::set<std::string> reported;
  if (reported.insert(path).second) Debug::LogError("AllySpawnPoint: template '" + path + "' has no infantry unit");
}
}  // namespace

TV_COMPONENT(AllySpawnPoint, Component) {
  t.Field("_unitType", &AllySpawnPoint::_unitType);
  t.Method("SpawnUnit", &AllySpawnPoint::SpawnUnit);
}

void AllySpawnPoint::Start() {
  // As an enemy point: the enemy lists start empty and the enemy side on Defend.
  GameModel::EnemyGoldCollectors = {};
  GameModel::EnemyTroops = {};
  GameModel::OnOpponentSelectDefenseInvoke();
  Invoke("SpawnUnit", 0.1f * Random::value());
}

void AllySpawnPoint::SpawnUnit() {
  if (_unitType == UnitTypes::Random) {
    if (Random::value() > 0.7f) {
      Object::Destroy(gameObject());
      return;
    }
    _unitType = UnitsRegistry::GetAllyUnit();
  }
  // The allied cap counts the player's own units too.
  if (static_cast<int>(GameModel::AllyAllUnits.size()) > GameModel::MaxEnemyUnits) {
    Object::Destroy(gameObject());
    return;
  }
  const UnitTypes kind = SpawnedKind(_unitType);
  const UnitInfo* info = nullptr;
  GameObject* unit = CloneCatalogueUnit(kind, transform(), _unitsSpawnedCount, &info);
  if (!unit) return;
  Character* character = unit->GetComponent<Character>();
  if (!character) {
    ReportBadTemplate(info->PrefabPath);
    Object::Destroy(unit);
    return;
  }
  character->SetIsAlly();
  unit->SetName("Ally" + UnitTypeName(kind) + std::to_string(GameModel::AllyAllUnits.size()));
  unit->SetTag("Ally");
  GameModel::AddAllyTroop(unit->transform());
  ++_unitsSpawnedCount;
}

}  // namespace tv
