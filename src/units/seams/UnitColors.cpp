/*
 * Puts the enemy material on an enemy body's renderers through a delayed Refresh.
 */
#include "units/seams/UnitColors.h"

#include "platform/core/Reflection.h"
#include "platform/render/Renderer.h"

namespace tv {

TV_COMPONENT(UnitColors, Component) {
  t.Field("IsEnemy", &UnitColors::IsEnemy);
  t.Field("_renderers", &UnitColors::_renderers);
  t.Field("_enemyMaterial", &UnitColors::_enemyMaterial);
  t.Method("Refresh", &UnitColors::Refresh);
}

void UnitColors::Start() { Invoke("Refresh", 0.01f); }

void UnitColors::Refresh() {
  // Returning here for the player's side or a missing material leaves the template's look in
  // place.
  if (!IsEnemy || !_enemyMaterial) return;
  for (const Handle<Renderer>& r : _renderers)
    if (Renderer* renderer = r.get()) renderer->SetMaterial(_enemyMaterial);
}

}  // namespace tv
