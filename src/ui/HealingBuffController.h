#pragma once
// HealingBuffController: the healing touch, added to the battle controller's object while the healing mode runs.
// A charge refills over about 3.3 s on the screen's charge bar; with a full charge, a short tap on the battlefield
// (not in the top-right corner, where the mode's back button sits, nor on any other widget) drops a healing effect
// there and restores the health of every own infantry unit within 10. The charge is spent even when the tap meets
// nothing.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tv {

class HealingBuffController : public Component {
 public:
  /// Game-clock seconds since the primary pointer was last pressed. Starts above the tap limit, so that a release
  /// of a press made before the mode began is no tap.
  float _lastPressTime = 1.f;
  /// 0 (empty) to 1 (full); it may end a little above 1.
  float _chargeProgress = 1.f;

  static constexpr float RefillRate = 0.3f;
  static constexpr float Full = 0.99f;
  static constexpr float TapTime = 0.2f;
  static constexpr float HealRadius = 10.f;
  static constexpr float EffectHeight = 3.04f;
  static constexpr float Range = 100.f;

  /// A release at `point` (pixels, origin bottom-left) is outside the top-right corner.
  static bool OutsideCorner(glm::vec2 point, int screenWidth, int screenHeight);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Heal(glm::vec2 point);
};

}  // namespace tv
