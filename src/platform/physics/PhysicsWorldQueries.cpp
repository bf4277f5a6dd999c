// PhysicsWorld: raycast, linecast and sphere overlap. Bullet's broadphase finds the candidates; the
// primitive shapes are then tested exactly (ShapeQueries), heightfields through Bullet's own tests.
#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/ShapeQueries.h"

namespace tv {
namespace {

using Impl = PhysicsWorld::Impl;

/// Rays longer than this are cut to it ("no limit" in the game means this).
constexpr float kMaxRayLength = 1.0e6f;

/// Finds the closest hit. Fed leaf by leaf, nearest first, by TraverseRay.
struct RayCandidates {
  // The members up to best are filled by position in PhysicsWorld::Raycast, so their order must
  // match that initializer.
  const Impl& w;
  glm::vec3 origin, dir;
  float maxDistance;
  std::uint32_t mask;
  QueryTriggers triggers;
  bool found = false;
  RayHit best;

  // The search range shrinks with each nearer hit: it bounds both the shape tests and the boxes
  // still worth opening. After a hit at 12, nothing beyond 12 is looked at.
  float limit() const { return found ? best.distance : maxDistance; }

  void Consider(const btCollisionObject* obj) {
    const BodyId id = w.IdOf(obj);
    const Impl::Body* b = w.Get(id);
    if (!b || !w.Queryable(*b, mask, triggers)) return;
    const float reach = limit();
    const btTransform& t = obj->getWorldTransform();
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    if (b->shapeDef.kind == ShapeKind::Heightfield) {
      // Bullet takes two end points and answers with a fraction of the way between them. As dir
      // has unit length, the fraction times reach is the distance: 0.3 of a reach of 50 is 15.
      const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;  // no hits from under the ground
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to),
                                      const_cast<btCollisionObject*>(obj), obj->getCollisionShape(), t, cb);
      if (!cb.hasHit()) return;
      distance = cb.m_closestHitFraction * reach;
      normal = glm::normalize(ToGlm(cb.m_hitNormalWorld));
    } else {
      // The exact tests work in the body's own space. The origin needs the full inverse transform,
      // the direction only the inverse rotation, which is the transposed basis. Neither changes
      // lengths, so the distance found holds in world space and only the normal is turned back.
      const glm::vec3 localOrigin = ToGlm(t.invXform(ToBt(origin)));
      const glm::vec3 localDir = ToGlm(t.getBasis().transpose() * ToBt(dir));
      const auto h = shape_queries::Raycast(b->shapeDef, localOrigin, localDir, reach);
      if (!h) return;
      distance = h->distance;
      normal = ToGlm(t.getBasis() * ToBt(h->normal));
    }
    if (found && distance >= best.distance) return;  // equal distance: the first found stays
    found = true;
    best.distance = distance;
    best.point = origin + dir * distance;
    best.normal = normal;
    best.body = id;
    best.userData = b->userData;
  }
};

/// Entry distance of the ray into a box, if it enters before tMax. Branch-free slabs: the walk runs this
/// dozens of times a ray and early outs mispredict.
inline bool EntersBox(const btDbvtVolume& v, glm::vec3 o, glm::vec3 inv, float tMax, float& tEnter) {
  // Each axis gives the distances at which the ray crosses its two box planes; the ray is inside
  // the box between the latest entry and the earliest exit. Starting at the origin along x, a box
  // from 2 to 4 gives an entry of 2. An origin inside the box gives 0, because entry is clamped
  // there.
  const btVector3& lo = v.Mins();
  const btVector3& hi = v.Maxs();
  const float ax = (lo.x() - o.x) * inv.x, bx = (hi.x() - o.x) * inv.x;
  const float ay = (lo.y() - o.y) * inv.y, by = (hi.y() - o.y) * inv.y;
  const float az = (lo.z() - o.z) * inv.z, bz = (hi.z() - o.z) * inv.z;
  const float t0 = std::max(std::max(std::min(ax, bx), std::min(ay, by)), std::max(std::min(az, bz), 0.0f));
  const float t1 = std::min(std::min(std::max(ax, bx), std::max(ay, by)), std::min(std::max(az, bz), tMax));
  tEnter = t0;
  return t0 <= t1;
}

/// Walks the broadphase trees nearest box first and skips boxes that begin beyond the best hit so far.
/// Bullet's own ray walk visits every box along the whole ray.
void TraverseRay(const btDbvtBroadphase& broadphase, std::vector<RayStackEntry>& stack, RayCandidates& cb) {
  glm::vec3 inv;
  // A huge finite number stands in for infinity when the ray runs along an axis plane. An origin
  // exactly on a box face would otherwise compute zero times infinity, and the NaN would spoil the
  // min and max chain.
  for (int i = 0; i < 3; ++i) inv[i] = cb.dir[i] == 0.0f ? 1e30f : 1.0f / cb.dir[i];
  stack.clear();
  // Bullet keeps its moving and its settled objects in two separate trees, so both roots must be
  // walked. An empty tree has a null root.
  for (const btDbvt& set : broadphase.m_sets) {
    float enter;
    if (set.m_root && EntersBox(set.m_root->volume, cb.origin, inv, cb.limit(), enter))
      stack.push_back({set.m_root, enter});
  }
  while (!stack.empty()) {
    const RayStackEntry top = stack.back();
    stack.pop_back();
    // Skipping must not end the loop: the stack is ordered only within each pair of children, so
    // an entry further down may still begin nearer.
    if (top.enter > cb.limit()) continue;  // a nearer hit was found since it was pushed
    const btDbvtNode* node = top.node;
    if (node->isleaf()) {
      cb.Consider(static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(node->data)->m_clientObject));
      continue;
    }
    // The names are provisional until both boxes have been measured; the swap below puts them
    // right.
    RayStackEntry near{node->childs[0], 0.0f}, far{node->childs[1], 0.0f};
    const bool hitNear = EntersBox(near.node->volume, cb.origin, inv, cb.limit(), near.enter);
    const bool hitFar = EntersBox(far.node->volume, cb.origin, inv, cb.limit(), far.enter);
    if (hitNear && hitFar) {
      if (far.enter < near.enter) std::swap(near, far);
      stack.push_back(far);  // popped after near
      stack.push_back(near);
    } else if (hitNear) {
      stack.push_back(near);
    } else if (hitFar) {
      stack.push_back(far);
    }
  }
}

// Only gathers the objects whose boxes meet the query box, so the exact tests run after the
// broadphase walk has finished.
struct AabbCandidates : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

struct TouchResult : btCollisionWorld::ContactResultCallback {
  bool touched = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points that are close but still apart, with a positive distance; these
    // do not count as touching.
    if (cp.getDistance() <= 0.0f) touched = true;
    return 0;
  }
};

}  // namespace

// Returns the nearest hit and writes it to hit only on success, so a miss leaves the caller's
// value as it was. The direction may have any usable length, since it is normalized here and
// distances come out in world units.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                           QueryTriggers triggers, RayHit& hit) const {
  const float len = glm::length(direction);
  // Written as negated comparisons so that a NaN length or distance fails them too.
  if (!(len > 1e-9f) || !(maxDistance > 0.0f) || !std::isfinite(len)) return false;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
  const glm::vec3 dir = direction / len;
  // An infinite maxDistance is allowed and becomes 1.0e6, which keeps the far end point used for
  // heightfields finite.
  const float maxDist = std::min(maxDistance, kMaxRayLength);
  RayCandidates cb{*impl_, origin, dir, maxDist, layerMask, triggers, false, RayHit{}};
  // The stack buffer belongs to the world and is reused by each ray, so rays in the same world
  // must be cast one after another.
  TraverseRay(impl_->broadphase, impl_->rayStack, cb);
  if (!cb.found) return false;
  hit = cb.best;
  return true;
}

bool PhysicsWorld::Linecast(glm::vec3 start, glm::vec3 end, std::uint32_t layerMask, QueryTriggers triggers,
                            RayHit& hit) const {
  const glm::vec3 d = end - start;
  const float len = glm::length(d);
  // Equal end points leave no direction to cast along, so the result is no hit.
  if (!(len > 1e-9f)) return false;
  return Raycast(start, d / len, len, layerMask, triggers, hit);
}

// Works in two passes: the broadphase finds objects near the sphere's box, then each is tested
// exactly. The output is cleared first, so bad input yields an empty list. A radius of 0 is valid
// and asks which bodies contain the point.
void PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask, QueryTriggers triggers,
                                 std::vector<BodyId>& out) const {
  out.clear();
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return;
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) return;
  Impl& w = *impl_;
  AabbCandidates candidates;
  w.broadphase.aabbTest(ToBt(center - glm::vec3(radius)), ToBt(center + glm::vec3(radius)), candidates);

  std::vector<std::pair<std::uint64_t, BodyId>> hits;  // (creation serial, id)
  // Built at the first heightfield and shared by later ones. It is declared before the probe,
  // which keeps a raw pointer to it, so that it is destroyed after the probe.
  std::unique_ptr<btSphereShape> probeShape;
  btCollisionObject probe;
  for (const btCollisionObject* obj : candidates.objects) {
    const BodyId id = w.IdOf(obj);
    const Impl::Body* b = w.Get(id);
    if (!b || !w.Queryable(*b, layerMask, triggers)) continue;
    bool touches = false;
    if (b->shapeDef.kind == ShapeKind::Heightfield) {
      if (!probeShape) {
        // A point query still needs a sphere with some size for Bullet's contact test, so radius 0
        // becomes 0.001 here.
        probeShape = std::make_unique<btSphereShape>(std::max(radius, 0.001f));
        probe.setCollisionShape(probeShape.get());
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
      }
      TouchResult result;
      w.world.contactPairTest(&probe, const_cast<btCollisionObject*>(obj), result);
      touches = result.touched;
    } else {
      const glm::vec3 local = ToGlm(obj->getWorldTransform().invXform(ToBt(center)));
      touches = shape_queries::SphereOverlaps(b->shapeDef, local, radius);
    }
    if (touches) hits.emplace_back(b->serial, id);
  }
  // Sorting by creation serial makes the order independent of how the broadphase trees happen to
  // be arranged.
  std::sort(hits.begin(), hits.end());
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.second);
}

}  // namespace tv
