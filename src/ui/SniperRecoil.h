#pragma once
// SniperRecoil: the camera kick of one shot of the sniper, rocket or airstrike mode, added to the mode's object
// per shot. It lifts the shared `AddedHeight` quickly (GoUp, 0.1 s), lets it sink a little (GoDown, 0.6 s) and
// removes itself. The battle camera turns `AddedHeight` into an upward move of the view while an action mode runs.
// Recoils alive at the same time share `AddedHeight`: each adds its own steps, and each state change clears it.
#include "platform/core/Component.h"

namespace tv {

class SniperRecoil : public Component {
 public:
  using Step = void (SniperRecoil::*)();

  /// The camera lift of this frame, world units; 0 when no recoil runs.
  static inline float AddedHeight = 0.f;

  /// Seconds spent in the current state.
  float _timer = 0.f;
  /// Lengths of the rising and sinking states, seconds.
  float _maxTimerUp = 0.1f;
  float _maxTimerDown = 0.6f;
  /// The current state's rate factor.
  float _speedMultiplier = 1.f;

  /// The current state's name ("GoUp", "GoDown", "NoAction"), or "none" before the recoil starts.
  const char* stateName() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartGoUp();
  void StartGoDown();
  void StartNoAction();
  void ActionGoUp();
  void ActionGoDown();
  void ActionNoAction() {}

  Step _action = nullptr;
};

}  // namespace tv
