/*
 * Moves a walking body by raycasts: each frame it turns by the look input, walks with sliding
 * along obstacles, then falls or settles on the ground. Yaw turns the body and pitch only the
 * head, so walking stays level wherever the player looks. Positions are those of the feet, and
 * Walk and Fall share stepHeight so that what one lets through the other can climb.
 */
#include "platform/fps/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fps/FpsInput.h"
#include "platform/physics/Physics.h"

namespace tv {

namespace {
constexpr float kSkin = 0.02f;  // kept between the capsule and what it touches
constexpr auto kNoTriggers = QueryTriggerInteraction::Ignore;
}  // namespace

TV_COMPONENT(FirstPersonController, Component) {
  t.Field("moveSpeed", &FirstPersonController::moveSpeed);
  t.Field("gravity", &FirstPersonController::gravity);
  t.Field("maxFallSpeed", &FirstPersonController::maxFallSpeed);
  t.Field("radius", &FirstPersonController::radius);
  t.Field("height", &FirstPersonController::height);
  t.Field("stepHeight", &FirstPersonController::stepHeight);
  t.Field("minPitch", &FirstPersonController::minPitch);
  t.Field("maxPitch", &FirstPersonController::maxPitch);
  t.Field("head", &FirstPersonController::head);
  t.Field("input", &FirstPersonController::input);
}

void FirstPersonController::OnEnable() { active_.push_back(this); }

void FirstPersonController::OnDisable() { std::erase(active_, this); }

void FirstPersonController::Start() {
  if (!input) input = GetComponent<FpsInput>();
  // Update writes the rotation from yaw_ each frame, so without this the placed heading would be
  // lost.
  yaw_ = transform()->eulerAngles().y;
  SetPitch(0.f);
}

void FirstPersonController::SetPitch(float degrees) {
  pitch_ = std::clamp(degrees, minPitch, maxPitch);
  // A positive turn about X tips +Z downwards; the minus makes positive pitch look up.
  if (Transform* h = head.get()) h->SetLocalEulerAngles({-pitch_, 0.f, 0.f});
}

void FirstPersonController::Update() {
  const float dt = Time::deltaTime();
  FpsInput* in = input.get();
  if (in) {
    // Look is not scaled by dt, so turning still works while the game time stands still.
    const glm::vec2 look = in->TakeLook();
    yaw_ = std::fmod(yaw_ + look.x, 360.f);
    SetPitch(pitch_ + look.y);
  }
  Transform* t = transform();
  // Set before forward() and right() are read, so the step follows this frame's look.
  t->SetRotation(EulerToQuat({0.f, yaw_, 0.f}));
  glm::vec3 feet = t->position();
  if (in && dt > 0.f) {
    const glm::vec2 m = in->move();
    const glm::vec3 forward = t->forward(), right = t->right();
    const glm::vec3 step = (right * m.x + forward * m.y) * (moveSpeed * dt);
    if (glm::dot(step, step) > 1e-12f) feet = Walk(feet, glm::vec3(step.x, 0.f, step.z));
  }
  // Comes after Walk to probe the ground under the new place, and runs without input too.
  feet = Fall(feet, dt);
  t->SetPosition(feet);
}

bool FirstPersonController::Blocked(glm::vec3 feet, glm::vec3 dir, float distance, glm::vec3* normal,
                                    float* hitDistance) const {
  bool any = false;
  // The lowest ray passes just over stepHeight, so ledges that Fall can climb do not stop the
  // walk.
  const float heights[] = {stepHeight + kSkin, 0.5f * height, height - kSkin};
  for (float h : heights) {
    RaycastHit hit;
    if (!Physics::Raycast(feet + glm::vec3(0.f, h, 0.f), dir, hit, distance, Physics::DefaultRaycastLayers,
                          kNoTriggers))
      continue;
    // The nearest of the hits counts; without a hit both outputs stay untouched.
    if (!any || hit.distance < *hitDistance) {
      *hitDistance = hit.distance;
      *normal = hit.normal;
    }
    any = true;
  }
  return any;
}

glm::vec3 FirstPersonController::Walk(glm::vec3 feet, glm::vec3 step) const {
  // Up to two tries: straight on, then along the obstacle that stopped the first.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const float len = glm::length(step);
    if (len < 1e-6f) break;
    const glm::vec3 dir = step / len;
    glm::vec3 n{0.f};
    float d = 0.f;
    // The rays start on the body's axis, so they reach one radius further than the step.
    if (!Blocked(feet, dir, len + radius, &n, &d)) return feet + step;
    // With radius 0.3, a hit at 0.5 leaves 0.18 to walk.
    const float free = std::max(0.f, d - radius - kSkin);
    feet += dir * free;
    glm::vec3 flat(n.x, 0.f, n.z);
    if (glm::dot(flat, flat) < 1e-8f) break;
    flat = glm::normalize(flat);
    const glm::vec3 rest = step - dir * free;
    // Removes the part that points into the wall: a rest of (0.1, 0, 0.1) against normal (-1, 0,
    // 0) becomes (0, 0, 0.1). What the second try cannot walk is dropped.
    step = rest - flat * glm::dot(rest, flat);
  }
  return feet;
}

glm::vec3 FirstPersonController::Fall(glm::vec3 feet, float dt) {
  // Negative speed means falling, and maxFallSpeed bounds it.
  verticalSpeed_ = std::max(verticalSpeed_ - gravity * dt, -maxFallSpeed);
  const float drop = std::max(0.f, -verticalSpeed_ * dt);
  RaycastHit hit;
  // Starting stepHeight above the feet also finds higher ground: with stepHeight 0.3, a ledge of
  // 0.2 is hit after 0.1 and the feet are lifted onto it.
  const glm::vec3 from = feet + glm::vec3(0.f, stepHeight, 0.f);
  if (Physics::Raycast(from, glm::vec3(0.f, -1.f, 0.f), hit, stepHeight + drop + kSkin,
                       Physics::DefaultRaycastLayers, kNoTriggers)) {
    feet.y = hit.point.y;
    verticalSpeed_ = 0.f;
    grounded_ = true;
    return feet;
  }
  grounded_ = false;
  feet.y += verticalSpeed_ * dt;
  return feet;
}

}  // namespace tv
