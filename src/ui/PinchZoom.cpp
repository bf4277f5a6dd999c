/*
 * Turns the change in distance between two touches into a field-of-view change on the main camera.
 */
#include "ui/PinchZoom.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"

namespace tv {

TV_COMPONENT(PinchZoom, Component) { t.Field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed); }

void PinchZoom::Start() {
  _camera = Camera::main();
  Instance = this;
  // Update stays off until something enables the component through Instance.
  SetEnabled(false);
}

void PinchZoom::Update() {
  Camera* camera = _camera.get();
  if (!camera || Input::touchCount() != 2) return;
  const Touch a = Input::GetTouch(0);
  const Touch b = Input::GetTouch(1);
  // Last frame's positions come from the deltas: fingers closing from 200 to 180 pixels add 20 *
  // 0.5 = 10 degrees.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float now = glm::distance(a.position, b.position);
  // Pinching in widens the view, spreading the fingers narrows it.
  camera->fieldOfView =
      std::clamp(camera->fieldOfView + (before - now) * perspectiveZoomSpeed, MinFieldOfView, MaxFieldOfView);
}

}  // namespace tv
