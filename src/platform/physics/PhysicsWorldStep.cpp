// PhysicsWorld: the step, and the contact-pair tracking that turns Bullet's manifolds into
// enter/stay/exit events.
#include <algorithm>
#include <cassert>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace tv {
namespace {

struct FoundContact {
  BodyPair pair;
  float depth = 0.0f;  // smallest point distance (negative: overlapping)
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // from pair.b towards pair.a
};

}  // namespace

void PhysicsWorld::Step(float dt) {
  assert(dt > 0.0f && "PhysicsWorld::Step needs a positive step length");
  if (!(dt > 0.0f)) return;
  Impl& w = *impl_;
  w.lastStep = dt;

  // Our drag form and the queued Force/Acceleration changes go in before Bullet integrates.
  for (Impl::Body& b : w.bodies) {
    if (!b.alive) continue;
    btRigidBody& rb = *b.rb;
    if (b.type == BodyType::Dynamic && b.inWorld) {
      const glm::vec3 v = ToGlm(rb.getLinearVelocity()) * std::max(0.0f, 1.0f - b.drag * dt) +
                          b.pendingAcceleration * dt * b.linearFactor;
      const glm::vec3 av = ToGlm(rb.getAngularVelocity()) * std::max(0.0f, 1.0f - b.angularDrag * dt) +
                           b.pendingAngular * dt * b.angularFactor;
      if (b.pendingAcceleration != glm::vec3(0.0f) || b.pendingAngular != glm::vec3(0.0f)) rb.activate(true);
      if (rb.isActive()) {
        rb.setLinearVelocity(ToBt(v));
        rb.setAngularVelocity(ToBt(av));
      }
      b.stepStartVelocity = ToGlm(rb.getLinearVelocity());
      b.stepStartOrigin = rb.getWorldTransform().getOrigin();
    } else if (b.type == BodyType::Kinematic) {
      b.stepStartVelocity =
          ToGlm(rb.getWorldTransform().getOrigin() - rb.getInterpolationWorldTransform().getOrigin()) / dt;
    } else {
      b.stepStartVelocity = glm::vec3(0.0f);
    }
    b.pendingAcceleration = glm::vec3(0.0f);
    b.pendingAngular = glm::vec3(0.0f);
  }

  // maxSubSteps 0: one step of exactly dt, no interpolation.
  w.world.stepSimulation(dt, 0, dt);
  w.CollectContacts();
}

const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const { return impl_->events; }


void PhysicsWorld::Impl::SweepFastTriggers(std::vector<BodyPair>& swept) const {
  // Every object a swept sphere meets on its way, whatever the fraction (the closest fraction is never lowered).
  struct SweepAllHits : btCollisionWorld::ConvexResultCallback {
    const Impl* impl = nullptr;
    const Body* self = nullptr;
    const btCollisionObject* selfObject = nullptr;
    std::vector<const btCollisionObject*> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (obj == selfObject) return false;
      const Body* other = impl->BodyOf(obj);
      return other && !other->isTrigger && impl->PairAllowed(*self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      hits.push_back(r.m_hitCollisionObject);
      return m_closestHitFraction;
    }
  };
  for (std::size_t slot = 0; slot < bodies.size(); ++slot) {
    const Body& b = bodies[slot];
    if (!b.alive || !b.inWorld || !b.isTrigger || b.type != BodyType::Dynamic || !b.shape) continue;
    const btVector3 from = b.stepStartOrigin;
    const btVector3 to = b.rb->getWorldTransform().getOrigin();
    btVector3 center;
    btScalar radius;
    b.shape->getBoundingSphere(center, radius);
    // Slow bodies overlap whatever they reach; only a step longer than half the body can jump over a shape.
    if ((to - from).length() <= radius * 0.5f) continue;
    btSphereShape sphere(radius);
    SweepAllHits cb;
    cb.impl = this;
    cb.self = &b;
    cb.selfObject = b.rb.get();
    btTransform start = b.rb->getWorldTransform(), end = start;
    start.setOrigin(from);
    world.convexSweepTest(&sphere, start, end, cb);
    const BodyId self{static_cast<std::uint32_t>(slot), b.generation};
    for (const btCollisionObject* obj : cb.hits) {
      const BodyId other = IdOf(obj);
      if (!other || other == self) continue;
      swept.push_back(self < other ? BodyPair{self, other} : BodyPair{other, self});
    }
  }
}

void PhysicsWorld::Impl::CollectContacts() {
  std::vector<FoundContact> found;
  const int manifolds = dispatcher.getNumManifolds();
  found.reserve(static_cast<std::size_t>(manifolds));
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const BodyId id0 = IdOf(m->getBody0()), id1 = IdOf(m->getBody1());
    if (!Get(id0) || !Get(id1) || id0 == id1) continue;
    int deepest = 0;
    for (int p = 1; p < points; ++p)
      if (m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& cp = m->getContactPoint(deepest);
    FoundContact f;
    f.depth = cp.getDistance();
    f.point = ToGlm((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
    const glm::vec3 towards0 = ToGlm(cp.m_normalWorldOnB);  // Bullet's normal points from body 1 to body 0
    if (id0 < id1) {
      f.pair = {id0, id1};
      f.normal = towards0;
    } else {
      f.pair = {id1, id0};
      f.normal = -towards0;
    }
    found.push_back(f);
  }
  std::vector<BodyPair> swept;
  SweepFastTriggers(swept);
  for (const BodyPair& pair : swept) {
    FoundContact f;
    f.pair = pair;
    f.depth = 0.0f;  // counts as touching: the shapes met during the step
    const Body& a = *Get(pair.a);
    const Body& c = *Get(pair.b);
    f.point = ToGlm(c.rb->getWorldTransform().getOrigin() + a.rb->getWorldTransform().getOrigin()) * 0.5f;
    found.push_back(f);
  }
  // Manifold order follows Bullet's pair cache; sort by ids so that events come in a fixed order.
  std::sort(found.begin(), found.end(), [](const FoundContact& x, const FoundContact& y) {
    return x.pair != y.pair ? x.pair < y.pair : x.depth < y.depth;
  });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const FoundContact& x, const FoundContact& y) { return x.pair == y.pair; }),
              found.end());

  auto makeEvent = [this](ContactPhase phase, const BodyPair& pair) {
    const Body& a = *Get(pair.a);
    const Body& b = *Get(pair.b);
    ContactEvent e;
    e.phase = phase;
    e.a = pair.a;
    e.b = pair.b;
    e.userDataA = a.userData;
    e.userDataB = b.userData;
    e.isTrigger = a.isTrigger || b.isTrigger;
    e.relativeVelocity = a.stepStartVelocity - b.stepStartVelocity;
    return e;
  };

  // A pair starts when its shapes actually overlap and lasts while Bullet keeps any point for it (points
  // stay until the shapes part by the contact threshold), so resting bodies do not flicker in and out.
  events.clear();
  std::vector<BodyPair> next;
  next.reserve(found.size());
  std::size_t i = 0, j = 0;
  while (i < touching.size() || j < found.size()) {
    if (j == found.size() || (i < touching.size() && touching[i] < found[j].pair)) {
      events.push_back(makeEvent(ContactPhase::Exit, touching[i]));
      ++i;
      continue;
    }
    const FoundContact& f = found[j];
    const bool wasTouching = i < touching.size() && touching[i] == f.pair;
    if (wasTouching || f.depth <= 0.0f) {
      ContactEvent e = makeEvent(wasTouching ? ContactPhase::Stay : ContactPhase::Enter, f.pair);
      e.point = f.point;
      e.normal = f.normal;
      events.push_back(e);
      next.push_back(f.pair);
    }
    if (wasTouching) ++i;
    ++j;
  }
  touching = std::move(next);
}

}  // namespace tv
