/*
 * Copies one side flag to the group's live grenades. Call it before they go off, because a grenade
 * reads IsEnemy at the moment of its blast.
 */
#include "units/GrenadeGroup.h"

#include "platform/core/Reflection.h"
#include "units/Grenade.h"

namespace tv {

TV_COMPONENT(GrenadeGroup, Component) {
  t.Field("_grenades", &GrenadeGroup::_grenades);
  t.Method("SetisEnemy", &GrenadeGroup::SetisEnemy);
}

void GrenadeGroup::SetisEnemy(bool isEnemy) {
  for (const Handle<Grenade>& g : _grenades)
    if (Grenade* grenade = g.get()) grenade->IsEnemy = isEnemy;
}

}  // namespace tv
