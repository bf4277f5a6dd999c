#pragma once
// SniperModeController: the sniper mode's magazine, shot and reload. A shot goes through the centre of the battle
// camera's view: a hit on the ground (below 3.5) only raises dust; a hit higher up hurts every enemy infantry unit
// within 5 of the point below it. Tanks and turrets are never hurt by it. Each shot kicks the camera (SniperRecoil).
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class SniperModeController : public Component {
 public:
  /// One icon per cartridge; the magazine holds as many cartridges as there are icons.
  std::vector<Handle<GameObject>> _bulletIcons;
  /// Cartridges left.
  int _bulletCount = 0;
  Handle<GameObject> _buttonReload;
  Handle<GameObject> _buttonShoot;

  void OnButtonShoot();
  /// A full magazine at once (no reload time).
  void OnButtonReload();
  void OnButtonBack();

  /// Hits below this height are the ground.
  static constexpr float GroundHitHeight = 3.5f;
  /// The dust lies at this height.
  static constexpr float EffectHeight = 3.04f;
  static constexpr float HitRadius = 5.f;
  static constexpr float Range = 100.f;

 protected:
  void Start() override;

 private:
  void ShowButtonsAfterShot();
};

}  // namespace tv
