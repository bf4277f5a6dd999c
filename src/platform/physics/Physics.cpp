/*
 * Offers the game static queries and settings on top of the one physics system. Each query first
 * lets the system sync for queries, then asks the world for bodies and maps them back to
 * colliders, dropping bodies whose collider is gone. The raycast overloads all end in the one
 * taking an origin, direction and hit. Without a system, queries find nothing, setters have no
 * effect and getters return defaults.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace tv {
namespace {

QueryTriggers Resolve(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal)
    return Physics::queriesHitTriggers() ? QueryTriggers::Collide : QueryTriggers::Ignore;
  return q == QueryTriggerInteraction::Collide ? QueryTriggers::Collide : QueryTriggers::Ignore;
}

// Needs a non-null collider. For a collider on a child of a rigid body, `transform` is the body's,
// while `collider` still names the part that was hit.
void Fill(RaycastHit& out, const RayHit& h, Collider* c) {
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  out.collider = c;
  out.rigidbody = c->attachedRigidbody();
  out.transform = out.rigidbody ? out.rigidbody->transform() : c->transform();
}

/// Runs a world query until its hit belongs to a live collider: bodies of colliders destroyed since the
/// last sync are dropped on the way.
template <class Query>
bool FirstLiveHit(Query&& query, RaycastHit& out) {
  PhysicsSystem* system = PhysicsSystem::instance();
  if (!system) return false;
  // Must come before the query, which would otherwise run against bodies that lag behind the
  // transforms.
  system->SyncForQuery();
  RayHit h;
  // `out` is written only for a live hit, so a miss leaves the caller's RaycastHit as it was.
  while (query(system->world(), h)) {
    if (Collider* c = system->ColliderOf(h.body)) {
      Fill(out, h, c);
      return true;
    }
    // Without this, the repeated query would meet the same dead body again and the loop would not
    // advance.
    system->DropDeadBody(h.body);
  }
  return false;
}

}  // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Resolved once, so retries after a dropped body use the same trigger rule.
  const QueryTriggers t = Resolve(triggers);
  return FirstLiveHit(
      [&](PhysicsWorld& w, RayHit& h) {
        // The cast keeps the bits: a mask of -1 becomes 0xFFFFFFFF, which selects all 32 layers.
        return w.Raycast(origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask), t, h);
      },
      hit);
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  const QueryTriggers t = Resolve(triggers);
  return FirstLiveHit(
      [&](PhysicsWorld& w, RayHit& h) {
        return w.Linecast(start, end, static_cast<std::uint32_t>(layerMask), t, h);
      },
      hit);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  PhysicsSystem* system = PhysicsSystem::instance();
  if (!system) return out;
  system->SyncForQuery();
  std::vector<BodyId> bodies;
  system->world().OverlapSphere(center, radius, static_cast<std::uint32_t>(layerMask), Resolve(triggers), bodies);
  out.reserve(bodies.size());
  // `bodies` is a local list of ids, so dropping a dead body from the world does not disturb this
  // loop.
  for (BodyId b : bodies) {
    if (Collider* c = system->ColliderOf(b))
      out.push_back(c);
    else
      system->DropDeadBody(b);
  }
  return out;
}

glm::vec3 Physics::gravity() {
  PhysicsSystem* system = PhysicsSystem::instance();
  return system ? system->world().gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(glm::vec3 g) {
  // Nothing is stored when no system exists, so a value set that early is lost.
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->world().SetGravity(g);
}

bool Physics::queriesHitTriggers() {
  PhysicsSystem* system = PhysicsSystem::instance();
  return !system || system->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool on) {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->queriesHitTriggers = on;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The world stores whether layers collide, the opposite of `ignore`, hence the negation here and
  // in the getter.
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->world().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsSystem* system = PhysicsSystem::instance();
  // Without a system the answer is false, meaning the layers are not ignored.
  return system && !system->world().LayersCollide(a, b);
}


void Physics::SyncTransforms() {
  if (PhysicsSystem* system = PhysicsSystem::instance()) system->SyncAll();
}

}  // namespace tv
