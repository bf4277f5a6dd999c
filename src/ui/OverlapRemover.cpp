/*
 * Runs the derived class's Removes test on each trigger contact and destroys either the touched
 * object or this component's own.
 */
#include "ui/OverlapRemover.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace tv {

TV_COMPONENT(OverlapRemover, Component) {}

bool OverlapRemover::RoadItemOrForwardWall(const GameObject& self, const GameObject& other, const std::string& tag,
                                           bool forwardRoadItems, bool walls) {
  // A tag match is enough wherever the other object stands; both flags gate the wall case only.
  if (other.CompareTag(tag)) return true;
  return other.CompareTag("Wall") && other.transform()->position().x > self.transform()->position().x &&
         forwardRoadItems && walls;
}

void OverlapRemover::Touch(Collider* other) {
  if (!other || removedSelf_) return;
  GameObject* target = other->gameObject();
  if (!target || !target->IsAlive() || target == gameObject() || !Removes(*target)) return;
  if (removeSelf) {
    // Blocks further removals once this object has been given up.
    removedSelf_ = true;
    Object::Destroy(gameObject());
  } else {
    Object::Destroy(target);
  }
}

}  // namespace tv
