/*
 * Hands the main camera's position to FaceTowards each frame; with no main camera the object keeps
 * its rotation.
 */
#include "ui/scenery/BillboardA.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "ui/scenery/FaceTowards.h"

namespace tv {

TV_COMPONENT(BillboardA, Component) {}

void BillboardA::Update() {
  if (Camera* cam = Camera::main()) FaceTowards(*transform(), cam->transform()->position(), glm::vec3(0, 1, 0));
}

}  // namespace tv
