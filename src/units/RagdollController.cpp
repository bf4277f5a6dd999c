#include "units/RagdollController.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

TV_COMPONENT(RagdollController, Component) {
  t.Field("_forceAddPoint", &RagdollController::_forceAddPoint);
  t.Field("force", &RagdollController::force);
  t.Method("AddExplosiveForce", &RagdollController::AddExplosiveForce);
}

void RagdollController::AddExplosiveForce() {
  const float f = static_cast<float>(force);
  if (Rigidbody* body = _forceAddPoint.get()) body->AddForce(glm::vec3(f, f, f));
}

}  // namespace tv
