#pragma once
// LauncherModeController: what the rocket and airstrike modes share: a magazine of icons, the shoot and reload
// buttons and a reload bar that fills over time, run as three states (Shooting, NeedPressReload,
// ReloadingProgress). A shot clones the rocket template at the launch point (how many and where is the mode's)
// and kicks the camera (SniperRecoil). The state and the magazine survive leaving and re-entering the mode.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class Slider;

class LauncherModeController : public Component {
 public:
  using Step = void (LauncherModeController::*)();

  /// One icon per shot; the magazine holds as many shots as there are icons.
  std::vector<Handle<GameObject>> _bulletIcons;
  /// Shots left.
  int _bulletCount = 0;
  Handle<GameObject> _buttonReload;
  /// The reload bar (0..1); its object is shown while reloading.
  Handle<Slider> _reloadSlider;
  /// 0 to a little over 0.99 while reloading.
  float _reloadProgress = 0.f;
  Handle<GameObject> _buttonShoot;
  /// The rocket to clone; it carries FPSRocket.
  Prefab _rocket;
  /// Launch position and rotation.
  Handle<Transform> _rocketPos;

  void OnButtonShoot();
  /// Starts reloading, from any state.
  void OnButtonReload();
  void OnButtonBack();

  /// The current state's name ("Shooting", "NeedPressReload", "ReloadingProgress"), or "none" before start.
  const char* stateName() const;
  /// Reload progress per second.
  virtual float ReloadRate() const = 0;

  /// The reload ends once the progress is above this.
  static constexpr float ReloadDone = 0.99f;

 protected:
  void Start() override;
  void Update() override;
  /// Clones the rocket template for one shot.
  virtual void Launch(const glm::vec3& position, const glm::quat& rotation) = 0;

 private:
  void StartShooting();
  void StartNeedPressReload();
  void StartReloadingProgress();
  void ActionShooting() {}
  void ActionNeedPressReload() {}
  void ActionReloadingProgress();

  Step _action = nullptr;
};

/// One rocket per shot; a reload of about 0.5 s.
class RocketModeController : public LauncherModeController {
 public:
  float ReloadRate() const override { return 2.f; }

 protected:
  void Launch(const glm::vec3& position, const glm::quat& rotation) override;
};

/// Five rockets per shot, each moved by whole units in [-25, 25) in x and z; a reload of about 14.1 s.
class AirstrikeModeController : public LauncherModeController {
 public:
  static constexpr int RocketsPerShot = 5;
  float ReloadRate() const override { return 0.07f; }

 protected:
  void Launch(const glm::vec3& position, const glm::quat& rotation) override;
};

}  // namespace tv
