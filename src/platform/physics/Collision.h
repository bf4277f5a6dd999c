// What physics queries and contact callbacks hand to the game: RaycastHit, ContactPoint, Collision.
// The pointers in them stay valid until the end of the frame; keep a Handle to hold on longer.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace tv {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers (default: yes).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// The closest hit of a ray.
struct RaycastHit {
  glm::vec3 point{0.0f};    ///< where the ray meets the collider's surface
  glm::vec3 normal{0.0f};   ///< unit surface normal there
  float distance = 0.0f;    ///< metres from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  ///< the collider's attached rigid body, if any
  Transform* transform = nullptr;  ///< the rigid body's transform, else the collider's
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};     ///< unit, pointing from the other collider towards this one
  float separation = 0.0f;    ///< metres; negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// A collision as seen by one of the two objects (OnCollisionEnter).
struct Collision {
  Collider* collider = nullptr;    ///< the other collider
  GameObject* gameObject = nullptr;  ///< the other collider's object
  Rigidbody* rigidbody = nullptr;    ///< the other collider's rigid body, if any
  Transform* transform = nullptr;    ///< the other rigid body's transform, else the other collider's
  /// Velocity of the other object relative to this one at the moment of impact (m/s).
  glm::vec3 relativeVelocity{0.0f};
  /// The deepest point of the contact (one point).
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace tv
