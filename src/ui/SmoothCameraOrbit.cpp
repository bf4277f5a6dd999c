/*
 * Keeps a camera on a sphere around a target. Init reads the angles and distance from the current
 * placement; LateUpdate then lets input change the wanted angles and distance, eases the actual
 * ones towards them and derives the position from the result. The rotation must be settled before
 * the position, because the camera is placed backwards along its new view direction.
 */
#include "ui/SmoothCameraOrbit.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(SmoothCameraOrbit, Component) {
  t.Field("target", &SmoothCameraOrbit::target);
  t.Field("targetOffset", &SmoothCameraOrbit::targetOffset);
  t.Field("distance", &SmoothCameraOrbit::distance);
  t.Field("maxDistance", &SmoothCameraOrbit::maxDistance);
  t.Field("minDistance", &SmoothCameraOrbit::minDistance);
  t.Field("xSpeed", &SmoothCameraOrbit::xSpeed);
  t.Field("ySpeed", &SmoothCameraOrbit::ySpeed);
  t.Field("yMinLimit", &SmoothCameraOrbit::yMinLimit);
  t.Field("yMaxLimit", &SmoothCameraOrbit::yMaxLimit);
  t.Field("zoomRate", &SmoothCameraOrbit::zoomRate);
  t.Field("zoomDampening", &SmoothCameraOrbit::zoomDampening);
  t.Field("autoRotate", &SmoothCameraOrbit::autoRotate);
  t.Method("Init", &SmoothCameraOrbit::Init);
}

namespace {
constexpr float kStep = 0.02f;  // the orbit's own fixed step, in place of the frame time

float UnsignedAngle(glm::vec3 a, glm::vec3 b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
}

glm::quat Towards(glm::quat from, glm::quat to, float t) { return glm::slerp(from, to, std::clamp(t, 0.f, 1.f)); }
}  // namespace

float SmoothCameraOrbit::ClampAngle(float angle, float lo, float hi) {
  // With limits of -80 and 80, 365 wraps to 5 and stays 5, while 100 is not wrapped and ends at
  // 80.
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return std::min(std::max(angle, lo), hi);
}

void SmoothCameraOrbit::Init() {
  Transform* self = transform();
  if (!target.get()) {
    GameObject* made = GameObject::Create("Cam Target");
    // Placed `distance` ahead, so that with no offset the position worked out at the end of Init
    // is where the camera already stands. A later Init finds this target and keeps it.
    made->transform()->SetPosition(self->position() + self->forward() * distance);
    target = made;
  }
  currentDistance = desiredDistance = distance;
  position = self->position();
  rotation = currentRotation = desiredRotation = self->rotation();
  xDeg = UnsignedAngle(glm::vec3(1, 0, 0), self->right());
  yDeg = UnsignedAngle(glm::vec3(0, 1, 0), self->up());
  position = target.get()->transform()->position() - (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
}

void SmoothCameraOrbit::LateUpdate() {
  Transform* self = transform();
  const float lo = static_cast<float>(yMinLimit), hi = static_cast<float>(yMaxLimit);
  if (Input::GetMouseButton(2) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKey(KeyCode::LeftControl)) {
    // With zoomRate 40 the factor is 0.02 * 40 * 0.125 = 0.1, so one unit of mouse travel changes
    // the wanted distance by a tenth. This branch leaves the idle timer as it is.
    desiredDistance += std::abs(desiredDistance) * (Input::GetAxis("Mouse Y") * -kStep * zoomRate * 0.125f);
  } else if (Input::GetMouseButton(0)) {
    xDeg += Input::GetAxis("Mouse X") * xSpeed * kStep;
    yDeg -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
    yDeg = ClampAngle(yDeg, lo, hi);
    desiredRotation = EulerToQuat(glm::vec3(yDeg, xDeg, 0.f));
    currentRotation = self->rotation();
    // With a dampening of 5 each call covers 5 * 0.02 = 0.1 of the remaining turn; the idle branch
    // doubles that to 0.2.
    rotation = Towards(currentRotation, desiredRotation, zoomDampening * kStep);
    self->SetRotation(rotation);
    idleTimer = idleSmooth = 0.f;
  } else {
    // Counts calls, not clock time: an autoRotate of 1 is passed after about 50 calls without the
    // button.
    idleTimer += kStep;
    if (idleTimer > autoRotate && autoRotate > 0.f) {
      // The gain feeds on itself, so the turn starts almost unnoticeably (0.0001 on the first
      // step) and levels off at 1, which is 200 * 0.001 = 0.2 degrees per call.
      idleSmooth = std::clamp(idleSmooth + (idleSmooth + kStep) * 0.005f, 0.f, 1.f);
      xDeg += idleSmooth * xSpeed * 0.001f;
    }
    yDeg = ClampAngle(yDeg, lo, hi);
    desiredRotation = EulerToQuat(glm::vec3(yDeg, xDeg, 0.f));
    currentRotation = self->rotation();
    rotation = Towards(currentRotation, desiredRotation, zoomDampening * kStep * 2.f);
    self->SetRotation(rotation);
  }
  // Scaling by the distance makes a wheel step feel alike near and far: an axis value of 0.1 takes
  // 0.1 * 0.02 * 40 = 8 percent off.
  desiredDistance -= Input::GetAxis("Mouse ScrollWheel") * kStep * zoomRate * std::abs(desiredDistance);
  desiredDistance = std::min(std::max(desiredDistance, minDistance), maxDistance);
  currentDistance += (desiredDistance - currentDistance) * std::clamp(zoomDampening * kStep, 0.f, 1.f);
  const glm::vec3 at = target.get() ? target.get()->transform()->position() : position;
  position = at - (rotation * glm::vec3(0, 0, 1) * currentDistance + targetOffset);
  self->SetPosition(position);
}

}  // namespace tv
