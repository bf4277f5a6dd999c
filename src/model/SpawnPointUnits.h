#pragma once
// What the enemy and allied spawn points share: which kind a point really makes, and the clone of its template.
#include "model/UnitTypes.h"

namespace tv {

class GameObject;
class Transform;
struct UnitInfo;

/// Gold miners and an unresolved Random kind become goblins: a point never spawns a miner.
UnitTypes SpawnedKind(UnitTypes kind);

/// Clones the catalogue template of `kind` at the point, moved 3 m sideways for every unit the point made before.
/// Null when the catalogue has no template for the kind; `info` is set when the catalogue knows the kind.
GameObject* CloneCatalogueUnit(UnitTypes kind, const Transform* point, int unitsSpawnedBefore, const UnitInfo** info);

}  // namespace tv
