#pragma once
// ArcherMultiplayer: the shooting of an archer of the two-player battle (its damage is CharacterMultiplayer's). It
// shows the arrow in the hand during the draw, has the server spawn one networked arrow each cycle of the attack
// animation and throws it in an arc at the target, or at the chosen castle piece. The hosting device makes every
// archer's request; a joining device pushes the arrow the server names, once, when it arrives.
#include "platform/core/FieldCodec.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"

namespace tv {

class Animator;

class ArcherMultiplayer : public NetComponent {
 public:
  Prefab arrow;
  Handle<GameObject> arrowSpawner;
  Handle<GameObject> animationArrow;
  bool shooting = false;
  bool addArrowForce = false;
  Handle<GameObject> newArrow;
  float shootingForce = 0.f;
  Handle<Animator> animator;

  /// Reach (forward) and arc (up) of the throw, per unit of distance; arc per unit of height difference.
  static constexpr float kReach = 55.f, kArc = 12.f, kHeight = 45.f;
  /// The cycle point of the shot and the span the hand arrow shows.
  static constexpr float kShotPoint = 0.95f, kDrawFrom = 0.25f;
  static constexpr float kShotSeconds = 0.5f;

  Routine shoot();
  void CmdShoot(glm::quat rotation);
  void RpcAssignArrow(GameObject* arrow);
  /// The fractional part of the attack animation's normalized time.
  float Cycle() const;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// Arrows this copy has pushed (tests).
  int thrown = 0;

 private:
  void ServerShoot(const glm::quat& rotation);
};

}  // namespace tv
