#pragma once
// TankMissileContainer: one missile tube of the missile tank. Ready, it shows a missile resting in the tube; on
// command it launches it as a physical projectile and reloads for 80 s. Commands while it reloads are ignored.
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace tv {

class Renderer;

class TankMissileContainer : public Component {
 public:
  enum class Step { Ready, Empty };

  /// The missile shown resting in the tube while it is loaded.
  Handle<Renderer> _stationaryMissileRenderer;
  /// Where the missile leaves the tube; its axes give the launch direction.
  Handle<Transform> _launchPoint;
  /// The missile: an object with an Arrow and a physics body.
  Prefab _missilePrefab;
  /// Seconds since the last launch, and the reload time.
  float _timer = 0.f;
  float _timerMax = 80.f;
  /// The launch effect (made inactive only at start).
  Handle<GameObject> _firingParticles;

  /// The launch push, in the launch point's axes (a force, not an impulse).
  static constexpr float LaunchForceY = -200.f;
  static constexpr float LaunchForceZ = 1700.f;

  /// Launches when the tube is loaded, else does nothing. The missile takes the sender's side and does not burst
  /// on the sender; the target plays no part.
  void LaunchMissileCommand(GameObject* sender, Transform* target);
  void StartActionMissileReady();
  void ActionMissileReady() {}
  void ActionMissileEmpty();
  Step step() const { return _step; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Step _step = Step::Ready;
};

}  // namespace tv
