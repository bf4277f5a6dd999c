/*
 * Turns a unit kind into a clone of its catalogue template. CloneCatalogueUnit takes the kind as
 * given, so miners are kept out only if the caller applies SpawnedKind first.
 */
#include "model/SpawnPointUnits.h"

#include "model/UnitsRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace tv {

UnitTypes SpawnedKind(UnitTypes kind) {
  if (kind == UnitTypes::GoldMiner || kind == UnitTypes::GoldMinerAlien || kind == UnitTypes::Random) return UnitTypes::Goblin;
  return kind;
}

GameObject* CloneCatalogueUnit(UnitTypes kind, const Transform* point, int unitsSpawnedBefore, const UnitInfo** infoOut) {
  const UnitInfo* info = UnitsRegistry::Find(kind);
  if (infoOut) *infoOut = info;
  const Template* tmpl = info ? Resources::LoadTemplate(info->PrefabPath) : nullptr;
  if (!tmpl) return nullptr;
  // The row runs along world x, whichever way the point faces: the third unit (2 before it) stands
  // 6 m away.
  const glm::vec3 offset(3.f * static_cast<float>(unitsSpawnedBefore), 0.f, 0.f);
  return Instantiate(tmpl, point->position() + offset, point->rotation());
}

}  // namespace tv
