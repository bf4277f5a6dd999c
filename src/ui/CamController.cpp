/*
 * Turns input into camera motion once per frame. Start seeds the stored yaw and pitch from the
 * transform; Update then chooses keys and mouse, or touch, by looking for two scene objects by
 * name. Both branches turn through Turn, which adds to the stored angles and rewrites the whole
 * rotation from them, while panning and dollying move the transform directly.
 */
#include "ui/CamController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/Mobile.h"
#include "multiplayer/MobileMultiplayer.h"

namespace tv {

TV_COMPONENT(CamController, Component) {
  t.Field("multiplayer", &CamController::multiplayer);
  t.Field("rotationY", &CamController::rotationY);
  t.Field("rotationX", &CamController::rotationX);
}

namespace {
// fmod keeps the sign of its input, hence the second step: -30 stays -30 and becomes 330, while
// 725 becomes 5.
float Degrees0To360(float a) {
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}
}  // namespace

void CamController::Start() {
  const glm::vec3 e = transform()->localEulerAngles();
  rotationX = Degrees0To360(e.x);
  rotationY = Degrees0To360(e.y);
  if (transform()->position().x < 0.f && multiplayer) rotationY += 180.f;
}

void CamController::Update() {
  const GameObject* mobile = GameObject::Find("Mobile");
  const GameObject* mobileMultiplayer = GameObject::Find("Mobile multiplayer");
  const float dt = Time::deltaTime();
  if (!mobile && !mobileMultiplayer) {
    if (Input::GetKey(KeyCode::A)) transform()->Translate(glm::vec3(-movespeed * dt, 0, 0));
    if (Input::GetKey(KeyCode::D)) transform()->Translate(glm::vec3(movespeed * dt, 0, 0));
    if (Input::GetKey(KeyCode::W)) transform()->Translate(glm::vec3(0, movespeed * dt, 0));
    if (Input::GetKey(KeyCode::S)) transform()->Translate(glm::vec3(0, -movespeed * dt, 0));
    // The vertical axis is negated, so a positive "Mouse Y" lowers the pitch value.
    if (Input::GetMouseButton(2)) Turn(Input::GetAxis("Mouse X"), -Input::GetAxis("Mouse Y"), false);
    transform()->Translate(glm::vec3(0, 0, Input::GetAxis("Mouse ScrollWheel") * dt * zoomSpeed));
    return;
  }
  // Each scene object counts only together with the camEnabled flag of its own class; otherwise
  // touches leave the camera alone.
  if (!((mobile && Mobile::camEnabled) || (mobileMultiplayer && MobileMultiplayer::camEnabled))) return;
  if (Input::touchCount() == 1) {
    const Touch t = Input::GetTouch(0);
    Turn(t.deltaPosition.x, -t.deltaPosition.y, true);
  } else if (Input::touchCount() == 2) {
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking each finger's last movement away gives the earlier gap. Fingers going from 200 to 240
    // apart yield 40 × 0.005 = 0.2, times zoomSpeed, along local z; closing them moves it back.
    // Frame time is left out because the gap change is already a distance covered.
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = glm::distance(a.position, b.position);
    transform()->Translate(glm::vec3(0, 0, (now - before) * 0.005f * zoomSpeed));
  }
}

void CamController::Turn(float mx, float my, bool touch) {
  const float scale = mouseSensitivity * Time::deltaTime() * (touch ? 0.2f : 1.f);
  rotationY += mx * scale;
  rotationX += my * scale;
  // The stored pitch itself is limited, so pushing on past the limit builds up no excess and
  // turning back takes effect at once.
  rotationX = std::min(std::max(rotationX, -clampAngle), clampAngle);  // no undefined order for a negative limit
  transform()->SetRotation(EulerToQuat(glm::vec3(rotationX, rotationY, 0.f)));
}

}  // namespace tv
