#pragma once
// FirstPersonController: walks its object as an upright capsule with its feet at the object's position. It stands
// on colliders below it (stepping up small ledges), falls under gravity when nothing holds it, stops and slides
// along colliders in its way, turns (yaw) with the look input and tilts its head (pitch) within limits. Its input
// comes from an FpsInput on the same object. Triggers are neither stood on nor bumped into.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tv {

class FpsInput;

class FirstPersonController : public Component {
 public:
  /// Walking speed at full stick, units per second.
  float moveSpeed = 5.f;
  /// Downward acceleration while falling, units per second squared.
  float gravity = 20.f;
  /// Fastest fall, units per second.
  float maxFallSpeed = 40.f;
  /// Capsule radius and height, units.
  float radius = 0.35f;
  float height = 1.8f;
  /// Ledges up to this height are stepped onto.
  float stepHeight = 0.45f;
  /// Head tilt limits, degrees (positive looks up).
  float minPitch = -70.f;
  float maxPitch = 70.f;
  /// The head: the camera's pivot, tilted by the pitch. Optional.
  Handle<Transform> head;
  /// Looked up on the object when unset.
  Handle<FpsInput> input;

  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  bool grounded() const { return grounded_; }
  /// Sets the pitch (clamped) and applies it to the head.
  void SetPitch(float degrees);

  /// The enabled controllers, in the order they were enabled (pickups look for their takers here).
  static const std::vector<FirstPersonController*>& Active() { return active_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  glm::vec3 Walk(glm::vec3 feet, glm::vec3 step) const;
  glm::vec3 Fall(glm::vec3 feet, float dt);
  /// The nearest collider within `distance` along the horizontal `dir` at the capsule's three heights.
  bool Blocked(glm::vec3 feet, glm::vec3 dir, float distance, glm::vec3* normal, float* hitDistance) const;

  float yaw_ = 0.f;
  float pitch_ = 0.f;
  float verticalSpeed_ = 0.f;
  bool grounded_ = false;
  static inline std::vector<FirstPersonController*> active_;
};

}  // namespace tv
