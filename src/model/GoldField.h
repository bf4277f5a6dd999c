#pragma once
// GoldField: scatters the battlefield's gold piles ("Game/Gold/Gold0") over a square around itself as soon as it is
// made, so that the piles start (and list themselves) before the castles that come up with the battlefield clear
// the ones too close to them.
#include "platform/core/Component.h"

namespace tv {

class GoldField : public Component {
 public:
  /// Half the side of the square the piles fall in.
  float radius = 20.f;

  /// Piles one field makes.
  static constexpr int PileCount = 8;

 protected:
  void Awake() override { CreateGold(); }

 private:
  void CreateGold();
};

}  // namespace tv
