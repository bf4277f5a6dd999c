/*
 * Switches the unit groups like radio buttons: every tab method goes through ShowOnly, which
 * clears all groups and marks before showing one group. Start opens the melee tab, then may add a
 * mark, which GameModel records by level.
 */
#include "ui/UnitsSelectTabs.h"

#include "model/GameModel.h"
#include "platform/core/Reflection.h"

namespace tv {

namespace {
void Show(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

TV_COMPONENT(UnitsSelectTabs, Component) {
  t.Field("_unitsMelee", &UnitsSelectTabs::_unitsMelee);
  t.Field("_unitsPistol", &UnitsSelectTabs::_unitsPistol);
  t.Field("_unitsProjectile", &UnitsSelectTabs::_unitsProjectile);
  t.Field("_unitsRifle", &UnitsSelectTabs::_unitsRifle);
  t.Field("_unitsMisc", &UnitsSelectTabs::_unitsMisc);
  t.Field("_squareNewTabProjectile", &UnitsSelectTabs::_squareNewTabProjectile);
  t.Field("_squareNewTabRifle", &UnitsSelectTabs::_squareNewTabRifle);
  t.Field("_squareNewTabPistol", &UnitsSelectTabs::_squareNewTabPistol);
  t.Method("SetTabMelee", &UnitsSelectTabs::SetTabMelee);
  t.Method("SetTabPistol", &UnitsSelectTabs::SetTabPistol);
  t.Method("SetTabProjectile", &UnitsSelectTabs::SetTabProjectile);
  t.Method("SetTabRifle", &UnitsSelectTabs::SetTabRifle);
  t.Method("SetTabMisc", &UnitsSelectTabs::SetTabMisc);
}

void UnitsSelectTabs::Start() {
  // Must come before the mark is shown, since ShowOnly hides every mark.
  SetTabMelee();
  const int level = GameModel::Level();
  if (GameModel::IsTabSquareShown(level)) return;
  // At level 5 the projectile tab is marked and 5 is recorded, so the next battle at level 5
  // returns above. At level 4 there is no mark and nothing is recorded.
  const Handle<GameObject>* mark = level == 3    ? &_squareNewTabPistol
                                   : level == 5  ? &_squareNewTabProjectile
                                   : level == 10 ? &_squareNewTabRifle
                                                 : nullptr;
  if (!mark) return;
  Show(*mark, true);
  GameModel::SetTabSquareShown(level);
}

// Opening any tab clears all marks, even one on a tab not yet visited. The chosen group is shown
// last because the first loop has just hidden it too.
void UnitsSelectTabs::ShowOnly(const Handle<GameObject>& group) {
  for (const auto* g : {&_unitsMelee, &_unitsPistol, &_unitsProjectile, &_unitsRifle, &_unitsMisc}) Show(*g, false);
  for (const auto* m : {&_squareNewTabProjectile, &_squareNewTabRifle, &_squareNewTabPistol}) Show(*m, false);
  Show(group, true);
}

void UnitsSelectTabs::SetTabMelee() { ShowOnly(_unitsMelee); }
void UnitsSelectTabs::SetTabPistol() { ShowOnly(_unitsPistol); }
void UnitsSelectTabs::SetTabProjectile() { ShowOnly(_unitsProjectile); }
void UnitsSelectTabs::SetTabRifle() { ShowOnly(_unitsRifle); }
void UnitsSelectTabs::SetTabMisc() { ShowOnly(_unitsMisc); }

}  // namespace tv
