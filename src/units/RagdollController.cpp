/*
 * Unparents the direct children that carry a Rigidbody and keeps handles to them in `_parts`. Once
 * detached they no longer go with this object, so OnDestroy has to destroy them itself.
 */
#include "units/RagdollController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

TV_COMPONENT(RagdollController, Component) {
  t.Field("_forceAddPoint", &RagdollController::_forceAddPoint);
  t.Field("force", &RagdollController::force);
  t.Method("AddExplosiveForce", &RagdollController::AddExplosiveForce);
}

void RagdollController::Start() {
  // Gathered before any is detached, since SetParent changes the child list that the first loop
  // walks.
  std::vector<Transform*> limbs;
  for (Transform* child : transform()->children())
    if (child->gameObject()->GetComponent<Rigidbody>()) limbs.push_back(child);
  for (Transform* limb : limbs) {
    limb->SetParent(nullptr, true);
    _parts.emplace_back(limb->gameObject());
  }
}

void RagdollController::OnDestroy() {
  // A limb destroyed earlier reads as null and is skipped.
  for (const Handle<GameObject>& part : _parts)
    if (GameObject* go = part.get()) Object::Destroy(go);
}

void RagdollController::AddExplosiveForce() {
  const float f = static_cast<float>(force);
  if (Rigidbody* body = _forceAddPoint.get()) body->AddForce(glm::vec3(f, f, f));
}

}  // namespace tv
