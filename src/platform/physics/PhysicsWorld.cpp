// PhysicsWorld: Bullet set-up, body lifetime and properties, world settings. Motion and forces are in
// PhysicsWorldMotion.cpp, joints in PhysicsWorldJoints.cpp, the step and contacts in PhysicsWorldStep.cpp,
// queries in PhysicsWorldQueries.cpp.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <glm/geometric.hpp>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/ShapeQueries.h"

namespace tv {
namespace {

// Keeps the body records that sit between ids and Bullet's objects, and translates changes to them
// into Bullet state. An id is a slot plus a generation, and it is resolved afresh on each call.
// Creation builds a shape, wraps it in a rigid body, derives mass and flags, then inserts it in
// the world. Bullet asks the pair filter when a pair forms, so a change of type, layer, group or
// trigger state takes the body out and puts it back. Destruction runs the other way: joints, world
// entry, remembered contacts, rigid body, shape.
constexpr float kMinSize = 0.001f;
constexpr float kDefaultMargin = 0.04f;

// Keeps a layer usable both as an index into layerMatrix and as a bit shift; -1 becomes 0.
int ClampLayer(int layer) { return std::clamp(layer, 0, kPhysicsLayerCount - 1); }

/// Brings sizes from data into the range Bullet accepts.
void SanitizeShape(ShapeDef& s) {
  // Signs are dropped and zeros raised: half extents (-1, 0, 2) become (1, 0.001, 2).
  s.halfExtents = glm::max(glm::abs(s.halfExtents), glm::vec3(kMinSize));
  s.radius = std::max(std::abs(s.radius), kMinSize);
  // Uses the radius already corrected above. Radius 0.5 with height 0.6 gives height 1.0, so the
  // two end caps never overlap.
  s.height = std::max(std::abs(s.height), 2.0f * s.radius);
  s.axis = std::clamp(s.axis, 0, 2);
  const float len = glm::length(s.normal);
  s.normal = len > 1e-6f ? s.normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
  s.cellSize = glm::max(glm::abs(s.cellSize), glm::vec2(kMinSize));
  // The two size tests come first, so the product is taken of positive numbers, and in size_t,
  // where it cannot overflow an int.
  if (s.kind == ShapeKind::Heightfield &&
      (s.rows < 2 || s.cols < 2 || s.heights.size() != static_cast<std::size_t>(s.rows) * s.cols)) {
    // A grid that does not add up is flattened to one cell at height 0 rather than read out of bounds.
    s.rows = s.cols = 2;
    s.heights.assign(4, 0.0f);
  }
}

}  // namespace

// ---------------------------------------------------------------- Impl

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  // The user index leads to the slot, and the slot supplies its own current generation. An object
  // without a live body yields null, and its pair is refused.
  const Body* a = impl->BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Body* b = impl->BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  return a && b && impl->PairAllowed(*a, *b);
}

// The filter keeps a raw pointer to this object, so an Impl must stay at one address. Installing
// the callback replaces Bullet's own group and mask test.
PhysicsWorld::Impl::Impl() {
  layerMatrix.fill(kAllLayerMask);
  filter.impl = this;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(ToBt(gravity));
  // Static bodies get their bounds refreshed when they are moved, not every step.
  world.setForceUpdateAllAabbs(false);
}

// Joints go first because their constraints refer to the rigid bodies. Bodies must leave the world
// here, since the vector is declared after the world and is therefore destroyed before it.
PhysicsWorld::Impl::~Impl() {
  for (std::uint32_t i = 0; i < joints.size(); ++i) DestroyJointSlot(i);
  for (Body& b : bodies) RemoveFromWorld(b);
}

// Both checks matter. A destroyed slot keeps its generation until reuse, so alive rejects its old
// id at first; once slot 3 goes from generation 1 to 2, the generation rejects {3, 1}. The pointer
// lasts until CreateBody grows the vector.
PhysicsWorld::Impl::Body* PhysicsWorld::Impl::Get(BodyId id) {
  if (!id || id.slot >= bodies.size()) return nullptr;
  Body& b = bodies[id.slot];
  return b.alive && b.generation == id.generation ? &b : nullptr;
}

const PhysicsWorld::Impl::Body* PhysicsWorld::Impl::Get(BodyId id) const {
  return const_cast<Impl*>(this)->Get(id);
}

BodyId PhysicsWorld::Impl::IdOf(const btCollisionObject* obj) const {
  // Bullet's default user index is -1, which gives a null id for objects that were not made by
  // CreateBody.
  const int slot = obj ? obj->getUserIndex() : -1;
  if (slot < 0 || static_cast<std::size_t>(slot) >= bodies.size()) return {};
  return BodyId{static_cast<std::uint32_t>(slot), bodies[slot].generation};
}

const PhysicsWorld::Impl::Body* PhysicsWorld::Impl::BodyOf(const btCollisionObject* obj) const {
  return Get(IdOf(obj));
}

bool PhysicsWorld::Impl::PairAllowed(const Body& a, const Body& b) const {
  if (!a.enabled || !b.enabled) return false;
  if (a.shapeDef.kind == ShapeKind::None || b.shapeDef.kind == ShapeKind::None) return false;
  // Group 0 means no group; two bodies sharing another group value ignore each other, triggers
  // included.
  if (a.group != 0 && a.group == b.group) return false;
  // One row is enough because SetLayerCollision writes both directions.
  if (!((layerMatrix[a.layer] >> b.layer) & 1u)) return false;
  // A trigger notices whatever it overlaps, however the two are moved; solid pairs matter only when
  // something can be pushed.
  return a.isTrigger || b.isTrigger || a.type == BodyType::Dynamic || b.type == BodyType::Dynamic;
}

bool PhysicsWorld::Impl::Queryable(const Body& b, std::uint32_t mask, QueryTriggers triggers) const {
  // The mask is the caller's and layerMatrix plays no part: a body on layer 3 needs bit value 8 in
  // the mask.
  return b.enabled && b.shapeDef.kind != ShapeKind::None && ((mask >> b.layer) & 1u) &&
         !(b.isTrigger && triggers == QueryTriggers::Ignore);
}

// Corrects the definition in place and returns a shape with its offset from the body pose. Pass
// the body's own stored definition, as a heightfield goes on reading its heights after this
// returns.
std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::BuildShape(ShapeDef& s, btTransform& centerOffset) const {
  SanitizeShape(s);
  centerOffset.setIdentity();
  centerOffset.setOrigin(ToBt(s.center));
  switch (s.kind) {
    case ShapeKind::None: return std::make_unique<btEmptyShape>();
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
      const float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
      // The margin must stay inside thin boxes: a smallest half extent of 0.02 gives 0.01, while
      // 0.1 gives the default 0.04.
      box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
      return box;
    }
    case ShapeKind::Sphere: return std::make_unique<btSphereShape>(s.radius);
    case ShapeKind::Capsule: {
      // Bullet wants the distance between the cap centres here, not the total height.
      const float cylinder = 2.0f * shape_queries::CapsuleHalfSegment(s);
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
      return std::make_unique<btCapsuleShape>(s.radius, cylinder);
    }
    case ShapeKind::Plane: return std::make_unique<btStaticPlaneShape>(ToBt(s.normal), s.offset);
    case ShapeKind::Heightfield: {
      const auto [lo, hi] = std::minmax_element(s.heights.begin(), s.heights.end());
      // Flat ground would have equal bounds, so the upper one is raised a little to leave the
      // height range non-empty.
      const float minH = *lo, maxH = std::max(*hi, *lo + kMinSize);
      auto hf = std::make_unique<btHeightfieldTerrainShape>(s.cols, s.rows, s.heights.data(), minH, maxH, 1, false);
      hf->setLocalScaling(btVector3(s.cellSize.x, 1.0f, s.cellSize.y));
      // Bullet centres the grid on its middle cell and mid height; our grid starts at its first sample.
      centerOffset.setOrigin(ToBt(s.center + glm::vec3((s.cols - 1) * s.cellSize.x * 0.5f, (minH + maxH) * 0.5f,
                                                       (s.rows - 1) * s.cellSize.y * 0.5f)));
      return hf;
    }
  }
  return std::make_unique<btEmptyShape>();
}

// Derives the Bullet state from the record and can be run again at will, because the old type and
// trigger flags are cleared first. On a dynamic body it also ends sleep.
void PhysicsWorld::Impl::ApplyMassAndFlags(Body& b) {
  btRigidBody& rb = *b.rb;
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (b.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  const bool dynamic = b.type == BodyType::Dynamic;
  // Static triggers run as kinematic so that they stay awake and see static colliders too.
  if (b.type == BodyType::Kinematic || (b.type == BodyType::Static && b.isTrigger))
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else if (b.type == BodyType::Static)
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  rb.setCollisionFlags(flags);

  if (dynamic) {
    // btEmptyShape cannot supply an inertia, so a shapeless body borrows a solid ball's, 0.4 * m *
    // r * r: 10 kg at 0.5 m gives 1.
    btVector3 inertia(0, 0, 0);
    if (b.shapeDef.kind == ShapeKind::None)
      inertia.setValue(0.1f * b.mass, 0.1f * b.mass, 0.1f * b.mass);  // a 0.5 m ball's
    else
      b.shape->calculateLocalInertia(b.mass, inertia);
    rb.setMassProps(b.mass, inertia);
    // The forced form is needed after a spell as kinematic, since the plain setter does not leave
    // DISABLE_DEACTIVATION.
    rb.forceActivationState(ACTIVE_TAG);
    rb.setDeactivationTime(0);
  } else {
    // Zero mass makes the body immovable to the solver. Velocity left from a dynamic phase is
    // cleared too, or contacts would still see it.
    rb.setMassProps(0.0f, btVector3(0, 0, 0));
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(flags & btCollisionObject::CF_KINEMATIC_OBJECT ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  }
  // setMassProps changes the local inertia; this brings the world-space one into line with it.
  rb.updateInertiaTensor();
  // Must follow setMassProps, because Bullet turns this acceleration into a force using the
  // current mass.
  rb.setGravity(dynamic && b.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  rb.setDamping(0.0f, 0.0f);  // drag is applied by Step in our own form

  // Fast small bodies (arrows, grenades) sweep against solids so they do not pass through walls.
  if (dynamic && b.shapeDef.kind != ShapeKind::None) {
    btVector3 center;
    btScalar radius;
    b.shape->getBoundingSphere(center, radius);
    // A bounding radius of 0.1 m starts sweeping when a step moves the body over 0.05 m, using a
    // 0.04 m sphere.
    rb.setCcdMotionThreshold(radius * 0.5f);
    rb.setCcdSweptSphereRadius(radius * 0.4f);
  } else {
    // A zero threshold turns Bullet's continuous test off.
    rb.setCcdMotionThreshold(0.0f);
  }
}

// Bullet forgets the body's cached pairs here, but touching is left alone; callers that want those
// entries gone use DropPairsOf.
void PhysicsWorld::Impl::RemoveFromWorld(Body& b) {
  if (!b.inWorld) return;
  world.removeRigidBody(b.rb.get());
  b.inWorld = false;
}

void PhysicsWorld::Impl::AddToWorld(Body& b) {
  if (b.inWorld || !b.enabled) return;
  // These wide-open filter values leave the decision to PairAllowed.
  world.addRigidBody(b.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
}

// Taking the body out discards pairs accepted under its old properties, and adding it makes the
// broadphase ask again. A disabled body gets its new flags but stays out.
void PhysicsWorld::Impl::Reinsert(Body& b) {
  RemoveFromWorld(b);
  // A body turning kinematic must not take its last step's motion for a move of its own.
  b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
  ApplyMassAndFlags(b);
  AddToWorld(b);
}

void PhysicsWorld::Impl::DropPairsOf(BodyId id) {
  // Erasing keeps the rest in order, so touching remains sorted.
  std::erase_if(touching, [id](const BodyPair& p) { return p.a == id || p.b == id; });
}

// A constraint stays in Bullet's world when one of its bodies leaves, so it is switched off until
// both are in. A joint to the world depends on its one body alone.
void PhysicsWorld::Impl::UpdateJointsOf(BodyId id) {
  for (Joint& j : joints) {
    if (!j.alive || (j.body != id && j.connected != id)) continue;
    const Body* a = Get(j.body);
    const Body* c = j.connected ? Get(j.connected) : nullptr;
    const bool active = a && a->inWorld && (!j.connected || (c && c->inWorld));
    j.constraint->setEnabled(active);
  }
}

void PhysicsWorld::Impl::DestroyJointSlot(std::uint32_t slot) {
  Joint& j = joints[slot];
  if (!j.alive) return;
  // Bullet holds a raw pointer to the constraint, so it must let go before the reset below. The
  // joined bodies must still have their rigid bodies at this point.
  if (j.inWorld) world.removeConstraint(j.constraint.get());
  // A body held still by the joint may have fallen asleep; let it feel the loss.
  for (BodyId id : {j.body, j.connected})
    if (Body* b = Get(id); b && b->type == BodyType::Dynamic) b->rb->activate(true);
  j.constraint.reset();
  j.alive = false;
  freeJoints.push_back(slot);
}

// ---------------------------------------------------------------- bodies

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
  Impl& w = *impl_;
  std::uint32_t slot;
  if (!w.freeBodies.empty()) {
    slot = w.freeBodies.back();
    w.freeBodies.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(w.bodies.size());
    w.bodies.emplace_back();
  }
  Impl::Body& b = w.bodies[slot];
  const std::uint32_t lastGeneration = b.generation;  // keeps counting across reuse of the slot
  // Clears what the slot's former body left behind, such as pending forces and frozen axes.
  b = Impl::Body{};
  // On wrap-around 0 is skipped, so a body is never given generation 0.
  b.generation = lastGeneration + 1 == 0 ? 1 : lastGeneration + 1;
  b.alive = true;
  b.serial = w.nextSerial++;
  b.shapeDef = def.shape;
  b.type = def.type;
  if (def.shape.kind == ShapeKind::Plane || def.shape.kind == ShapeKind::Heightfield)
    if (b.type == BodyType::Dynamic) b.type = BodyType::Static;  // infinite or grid shapes cannot fall
  // Zero, negative and NaN masses all fail the comparison and become 1.
  b.mass = def.mass > 0.0f ? def.mass : 1.0f;
  b.useGravity = def.useGravity;
  b.isTrigger = def.isTrigger;
  b.enabled = def.enabled;
  b.layer = ClampLayer(def.layer);
  b.group = def.group;
  b.drag = std::max(0.0f, def.drag);
  b.angularDrag = std::max(0.0f, def.angularDrag);
  b.userData = def.userData;

  // Built from the stored copy, not from def: it is corrected in place and its heights must
  // outlive the call.
  b.shape = w.BuildShape(b.shapeDef, b.centerOffset);
  // Starts with no mass; ApplyMassAndFlags sets the real one below.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b.shape.get());
  const BodyPose start{def.position, def.rotation};
  // With the shape centre at (0, 1, 0), an unrotated body at (5, 0, 0) has its Bullet object at
  // (5, 1, 0). A pose that is not finite puts the body at the origin.
  info.m_startWorldTransform = (Finite(start) ? ToBt(start) : btTransform::getIdentity()) * b.centerOffset;
  info.m_friction = def.friction;
  info.m_restitution = std::clamp(def.bounciness, 0.0f, 1.0f);
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserIndex(static_cast<int>(slot));
  // Without this flag, adding the body would overwrite its own gravity with the world's.
  b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  w.ApplyMassAndFlags(b);
  w.AddToWorld(b);
  ++w.liveBodies;
  return BodyId{slot, b.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
  Impl& w = *impl_;
  Impl::Body* b = w.Get(id);
  if (!b) return;
  // Joints come first, while the rigid bodies they wake and refer to still exist.
  for (std::uint32_t i = 0; i < w.joints.size(); ++i)
    if (w.joints[i].alive && (w.joints[i].body == id || w.joints[i].connected == id)) w.DestroyJointSlot(i);
  w.RemoveFromWorld(*b);
  w.DropPairsOf(id);
  b->rb.reset();
  b->shape.reset();
  b->shapeDef = ShapeDef{};
  b->alive = false;
  w.freeBodies.push_back(id.slot);
  --w.liveBodies;
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->Get(id) != nullptr; }
std::size_t PhysicsWorld::bodyCount() const { return impl_->liveBodies; }

std::uint64_t PhysicsWorld::userData(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b ? b->userData : 0;
}

void PhysicsWorld::SetUserData(BodyId id, std::uint64_t data) {
  if (Impl::Body* b = impl_->Get(id)) b->userData = data;
}

void PhysicsWorld::SetPose(BodyId id, const BodyPose& pose) {
  Impl::Body* b = impl_->Get(id);
  if (!b || !Finite(pose)) return;
  const btTransform t = ToBt(pose) * b->centerOffset;
  b->rb->setWorldTransform(t);
  // Setting both transforms leaves no difference from which a velocity could be derived. A dynamic
  // body keeps the velocity it had.
  b->rb->setInterpolationWorldTransform(t);
  if (b->type == BodyType::Dynamic) b->rb->activate(true);
  // The world does not refresh idle bodies by itself, so without this their broadphase bounds
  // would stay at the old place.
  if (b->inWorld) impl_->world.updateSingleAabb(b->rb.get());
}

void PhysicsWorld::MoveKinematic(BodyId id, const BodyPose& pose) {
  Impl::Body* b = impl_->Get(id);
  if (!b || !Finite(pose)) return;
  // Static triggers also land here: they carry Bullet's kinematic flag, but their type is still
  // Static.
  if (b->type != BodyType::Kinematic) return SetPose(id, pose);
  // The interpolation transform keeps the last pose, so the step derives the body's velocity from the move.
  b->rb->setWorldTransform(ToBt(pose) * b->centerOffset);
  if (b->inWorld) impl_->world.updateSingleAabb(b->rb.get());
}

BodyPose PhysicsWorld::GetPose(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  if (!b) return {};
  // Undoes the offset applied when the pose was set, so callers get the body's pose and not the
  // shape's centre.
  const btTransform t = b->rb->getWorldTransform() * b->centerOffset.inverse();
  return BodyPose{ToGlm(t.getOrigin()), glm::normalize(ToGlm(t.getRotation()))};
}

Aabb PhysicsWorld::GetBounds(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  if (!b) return {};
  const btTransform& t = b->rb->getWorldTransform();
  if (b->shapeDef.kind == ShapeKind::None) return Aabb{ToGlm(t.getOrigin()), ToGlm(t.getOrigin())};
  btVector3 lo, hi;
  // Computed from the current transform rather than read from the broadphase, so it also works for
  // a disabled body.
  b->shape->getAabb(t, lo, hi);
  return Aabb{ToGlm(lo), ToGlm(hi)};
}

void PhysicsWorld::SetShape(BodyId id, const ShapeDef& shape) {
  Impl& w = *impl_;
  Impl::Body* b = w.Get(id);
  if (!b) return;
  // Read before BuildShape replaces centerOffset, which the conversion back to a pose depends on.
  const BodyPose pose = GetPose(id);
  // Must precede the new definition, because an old heightfield still reads the heights about to
  // be replaced.
  w.RemoveFromWorld(*b);
  b->shapeDef = shape;
  auto newShape = w.BuildShape(b->shapeDef, b->centerOffset);
  // The rigid body is switched over before the assignment below frees the old shape.
  b->rb->setCollisionShape(newShape.get());
  b->shape = std::move(newShape);
  if ((shape.kind == ShapeKind::Plane || shape.kind == ShapeKind::Heightfield) && b->type == BodyType::Dynamic)
    b->type = BodyType::Static;
  const btTransform t = ToBt(pose) * b->centerOffset;
  b->rb->setWorldTransform(t);
  b->rb->setInterpolationWorldTransform(t);
  w.ApplyMassAndFlags(*b);
  w.AddToWorld(*b);
}

const ShapeDef* PhysicsWorld::shape(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  // This is the corrected definition, so sizes can differ from those passed in.
  return b ? &b->shapeDef : nullptr;
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->type == type) return;
  const ShapeKind k = b->shapeDef.kind;
  if (type == BodyType::Dynamic && (k == ShapeKind::Plane || k == ShapeKind::Heightfield)) return;
  b->type = type;
  impl_->Reinsert(*b);
  impl_->UpdateJointsOf(id);
}

BodyType PhysicsWorld::type(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetMass(BodyId id, float kg) {
  Impl::Body* b = impl_->Get(id);
  if (!b) return;
  b->mass = kg > 0.0f ? kg : 1.0f;
  // Other types just store the mass; it takes effect if they become dynamic.
  if (b->type == BodyType::Dynamic) impl_->ApplyMassAndFlags(*b);
}

float PhysicsWorld::mass(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b ? b->mass : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool on) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->useGravity == on) return;
  b->useGravity = on;
  b->rb->setGravity(b->type == BodyType::Dynamic && on ? ToBt(impl_->gravity) : btVector3(0, 0, 0));
  // A sleeping body would otherwise hang where it is. Turning gravity off needs no wake-up.
  if (on) WakeUp(id);
}

void PhysicsWorld::SetTrigger(BodyId id, bool on) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->isTrigger == on) return;
  b->isTrigger = on;
  impl_->Reinsert(*b);
}

bool PhysicsWorld::isTrigger(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b && b->isTrigger;
}

void PhysicsWorld::SetEnabled(BodyId id, bool on) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->enabled == on) return;
  b->enabled = on;
  if (on) {
    impl_->AddToWorld(*b);
  } else {
    impl_->RemoveFromWorld(*b);
    impl_->DropPairsOf(id);
  }
  impl_->UpdateJointsOf(id);
}

bool PhysicsWorld::isEnabled(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b && b->enabled;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
  Impl::Body* b = impl_->Get(id);
  // Compares the clamped value, so repeating an out-of-range layer does not reinsert the body.
  if (!b || b->layer == ClampLayer(layer)) return;
  b->layer = ClampLayer(layer);
  impl_->Reinsert(*b);
}

int PhysicsWorld::layer(BodyId id) const {
  const Impl::Body* b = impl_->Get(id);
  return b ? b->layer : 0;
}

void PhysicsWorld::SetGroup(BodyId id, std::uint32_t group) {
  Impl::Body* b = impl_->Get(id);
  if (!b || b->group == group) return;
  b->group = group;
  impl_->Reinsert(*b);
}

void PhysicsWorld::SetDrag(BodyId id, float linear, float angular) {
  if (Impl::Body* b = impl_->Get(id)) {
    b->drag = std::max(0.0f, linear);
    b->angularDrag = std::max(0.0f, angular);
  }
}

// ---------------------------------------------------------------- world settings

void PhysicsWorld::SetGravity(glm::vec3 g) {
  Impl& w = *impl_;
  w.gravity = g;
  w.world.setGravity(ToBt(g));
  // Bodies carry their own gravity, so each affected one is updated. Disabled bodies are included,
  // because AddToWorld does not reapply it.
  for (Impl::Body& b : w.bodies)
    if (b.alive && b.type == BodyType::Dynamic && b.useGravity) {
      b.rb->setGravity(ToBt(g));
      b.rb->activate(true);
    }
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  Impl& w = *impl_;
  a = ClampLayer(a);
  b = ClampLayer(b);
  const bool was = (w.layerMatrix[a] >> b) & 1u;
  if (was == collide) return;
  if (collide) {
    // For layers 2 and 5 this sets bit 5 of row 2, and the next line bit 2 of row 5.
    w.layerMatrix[a] |= 1u << b;
    w.layerMatrix[b] |= 1u << a;
  } else {
    w.layerMatrix[a] &= ~(1u << b);
    w.layerMatrix[b] &= ~(1u << a);
  }
  // Pairs already found by the broadphase were let in under the old rule: have them looked at again.
  for (Impl::Body& body : w.bodies)
    if (body.alive && body.inWorld && (body.layer == a || body.layer == b)) w.Reinsert(body);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  return (impl_->layerMatrix[ClampLayer(a)] >> ClampLayer(b)) & 1u;
}

}  // namespace tv
