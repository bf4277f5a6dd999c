#pragma once
// UnitsSelectTabs: the five tabs over the unit buttons, each showing one group (melee, pistol, projectile, rifle,
// miscellaneous), with a one-time "new" mark on a tab in the first battle played at levels 3, 5 and 10.
#include "platform/core/Component.h"

namespace tv {

class UnitsSelectTabs : public Component {
 public:
  Handle<GameObject> _unitsMelee;
  Handle<GameObject> _unitsPistol;
  Handle<GameObject> _unitsProjectile;
  Handle<GameObject> _unitsRifle;
  Handle<GameObject> _unitsMisc;
  Handle<GameObject> _squareNewTabProjectile;
  Handle<GameObject> _squareNewTabRifle;
  Handle<GameObject> _squareNewTabPistol;

  /// Bound to the tabs: hide every group and every mark, then show the named group.
  void SetTabMelee();
  void SetTabPistol();
  void SetTabProjectile();
  void SetTabRifle();
  void SetTabMisc();

 protected:
  void Start() override;

 private:
  void ShowOnly(const Handle<GameObject>& group);
};

}  // namespace tv
