/*
 * Swaps the obstacle for its wreck on a trigger contact with a collider tagged Tank, or just
 * removes it when no wreck prefab is set.
 */
#include "units/DestructibleObstacle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace tv {

TV_COMPONENT(DestructibleObstacle, Component) {
  t.Field("_destroyedPrefab", &DestructibleObstacle::_destroyedPrefab);
  t.Field("_created", &DestructibleObstacle::_created);
}

void DestructibleObstacle::OnTriggerEnter(Collider* other) {
  if (_created || !other || !other->gameObject()->CompareTag("Tank")) return;
  // Set first, so a second collider of the same tank cannot leave another wreck.
  _created = true;
  const Transform* self = transform();
  if (_destroyedPrefab) {
    if (GameObject* wreck = Instantiate(_destroyedPrefab, self->position(), self->rotation()))
      wreck->transform()->SetLocalScale(self->localScale());
  }
  Object::Destroy(gameObject());
}

}  // namespace tv
