#pragma once
// Stand-in for the battle screen until it is built: the panel operations the battle controller calls.
#include "platform/core/Component.h"

namespace tv {

class GameUI : public Component {
 public:
  /// The battle screen of the current scene, or null.
  static inline Handle<GameUI> Instance;
  /// The new-features picture, hidden shortly after the battle starts.
  Handle<GameObject> NewFeaturesImg;

  void UpdateGold() {}
  void SetBlackLoadingTemp() {}
  void SetBattleUI() {}
  void SetPausedUI() {}
  void SetVictoryUI() {}
  void SetYouLostUI() {}
  void SetBlackOverlay() {}
  void SetNoUIMode() {}
  void SetRocketMode() {}
  void SetSniperMode() {}
  void SetHealingBuffMode() {}
  void SetAirstrikeMode() {}
  void ReturnToBattleUI() {}
  void HideHealingBuffMode() {}
  void ActivatePremiumButtons() {}
};

}  // namespace tv
