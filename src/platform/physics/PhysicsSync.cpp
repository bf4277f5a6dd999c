// PhysicsSystem: bringing bodies up to date with colliders, rigid bodies, joints and transforms, and
// writing dynamic bodies back to their transforms after a step.
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace tv {
namespace {

/// A kinematic body asked to move farther than this in one step is placed there instead of swept, so a
/// respawned unit does not fling everything on its way.
constexpr float kTeleportDistance = 5.0f;

bool SamePose(const BodyPose& a, const BodyPose& b) {
  const glm::vec3 d = a.position - b.position;
  return glm::dot(d, d) <= 1e-10f && std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - 1e-7f;
}

BodyPose WorldPose(const Transform& t) { return BodyPose{t.position(), t.rotation()}; }

glm::bvec3 Bits(int flags, int first) {
  return {(flags & first) != 0, (flags & (first << 1)) != 0, (flags & (first << 2)) != 0};
}

}  // namespace

void PhysicsSystem::SyncAll() {
  syncedFrame_ = Time::frameCount();
  pending_ = false;
  SyncRigidbodies();
  for (Collider* c : colliders_) SyncCollider(*c);
  for (Rigidbody* rb : rigidbodies_) SyncRigidbodySettings(*rb);
  SyncJoints();
}

void PhysicsSystem::SyncRigidbodies() {
  for (Rigidbody* rb : rigidbodies_) {
    if (!rb->IsAlive() || RigidbodyOn(rb->gameObject()) != rb) {
      rb->primary_ = nullptr;  // a second rigid body on one object drives nothing
      continue;
    }
    // The primary collider stays while it is there, so the body keeps its motion.
    if (rb->primary_ && rb->primary_->registered_ && rb->primary_->IsAlive()) continue;
    rb->primary_ = nullptr;
    for (auto& comp : rb->gameObject()->components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->registered_ && c->IsAlive()) {
        rb->primary_ = c;
        break;
      }
  }
}

void PhysicsSystem::SyncCollider(Collider& c) {
  if (!c.IsAlive() || !c.gameObject()->IsAlive()) return DestroyBodyOf(c);
  const Transform& t = *c.transform();
  Rigidbody* rb = c.attachedRigidbody();
  const bool drives = rb && rb->primary_ == &c;
  // Colliders that move with a rigid body but are not its primary one follow their transform.
  const BodyType type = drives ? (rb->isKinematic ? BodyType::Kinematic : BodyType::Dynamic)
                               : (rb ? BodyType::Kinematic : BodyType::Static);
  const std::uint32_t group = rb ? rb->group_ : 0;
  const BodyPose pose = WorldPose(t);
  const glm::vec3 scale = t.lossyScale();
  const std::uint64_t key = c.ShapeKey();
  const int layer = c.gameObject()->layer();

  if (!world_.IsValid(c.body_)) {
    BodyDef d;
    d.shape = c.BuildShape(scale);
    d.type = type;
    d.position = pose.position;
    d.rotation = pose.rotation;
    d.isTrigger = c.isTrigger;
    d.layer = layer;
    d.group = group;
    d.userData = PackHandle(&c);
    if (drives) {
      d.mass = rb->mass;
      d.useGravity = rb->useGravity;
      d.drag = rb->drag;
      d.angularDrag = rb->angularDrag;
    }
    c.body_ = world_.CreateBody(d);
    if (drives && world_.IsValid(rb->ownBody_)) {
      // The rigid body moved without a shape until now: keep its motion.
      world_.SetVelocity(c.body_, world_.GetVelocity(rb->ownBody_));
      world_.SetAngularVelocity(c.body_, world_.GetAngularVelocity(rb->ownBody_));
      world_.DestroyBody(rb->ownBody_);
      rb->ownBody_ = {};
    }
    c.syncedPose_ = pose;
    c.syncedScale_ = scale;
    c.syncedShapeKey_ = key;
    c.syncedType_ = type;
    c.syncedTrigger_ = c.isTrigger;
    c.syncedLayer_ = layer;
    c.syncedGroup_ = group;
    return;
  }

  if (key != c.syncedShapeKey_ || scale != c.syncedScale_) {
    world_.SetShape(c.body_, c.BuildShape(scale));
    c.syncedShapeKey_ = key;
    c.syncedScale_ = scale;
  }
  if (type != c.syncedType_) {
    world_.SetType(c.body_, type);
    c.syncedType_ = type;
  }
  if (c.isTrigger != c.syncedTrigger_) {
    world_.SetTrigger(c.body_, c.isTrigger);
    c.syncedTrigger_ = c.isTrigger;
  }
  if (layer != c.syncedLayer_) {
    world_.SetLayer(c.body_, layer);
    c.syncedLayer_ = layer;
  }
  if (group != c.syncedGroup_) {
    world_.SetGroup(c.body_, group);
    c.syncedGroup_ = group;
  }
  if (!SamePose(pose, c.syncedPose_)) {
    // The game moved the object: kinematic bodies sweep there, others are placed.
    const glm::vec3 step = pose.position - c.syncedPose_.position;
    if (type == BodyType::Kinematic && glm::dot(step, step) < kTeleportDistance * kTeleportDistance)
      world_.MoveKinematic(c.body_, pose);
    else
      world_.SetPose(c.body_, pose);
    c.syncedPose_ = pose;
  }
}

void PhysicsSystem::SyncRigidbodySettings(Rigidbody& rb) {
  if (!rb.IsAlive()) return;
  BodyId body;
  if (rb.primary_) {
    body = rb.primary_->body_;
  } else {
    // No collider on its object: a shapeless body still falls and carries its children's colliders.
    const BodyType type = rb.isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    const BodyPose pose = WorldPose(*rb.transform());
    if (!world_.IsValid(rb.ownBody_)) {
      BodyDef d;
      d.shape.kind = ShapeKind::None;
      d.type = type;
      d.position = pose.position;
      d.rotation = pose.rotation;
      d.group = rb.group_;
      d.userData = 0;  // never hit nor touched: shapeless
      rb.ownBody_ = world_.CreateBody(d);
      rb.syncedPose_ = pose;
    } else {
      world_.SetType(rb.ownBody_, type);
      if (!SamePose(pose, rb.syncedPose_)) {
        if (type == BodyType::Kinematic)
          world_.MoveKinematic(rb.ownBody_, pose);
        else
          world_.SetPose(rb.ownBody_, pose);
        rb.syncedPose_ = pose;
      }
    }
    body = rb.ownBody_;
  }
  if (!world_.IsValid(body)) return;
  const bool fresh = body != rb.syncedBody_;
  rb.syncedBody_ = body;
  if (fresh || rb.mass != rb.syncedMass_) world_.SetMass(body, rb.mass);
  if (fresh || rb.useGravity != rb.syncedGravity_) world_.SetUseGravity(body, rb.useGravity);
  if (fresh || rb.drag != rb.syncedDrag_ || rb.angularDrag != rb.syncedAngularDrag_)
    world_.SetDrag(body, rb.drag, rb.angularDrag);
  const int flags = static_cast<int>(rb.constraints);
  if (fresh || flags != rb.syncedConstraints_)
    world_.SetLockedAxes(body, Bits(flags, static_cast<int>(RigidbodyConstraints::FreezePositionX)),
                         Bits(flags, static_cast<int>(RigidbodyConstraints::FreezeRotationX)));
  rb.syncedMass_ = rb.mass;
  rb.syncedGravity_ = rb.useGravity;
  rb.syncedDrag_ = rb.drag;
  rb.syncedAngularDrag_ = rb.angularDrag;
  rb.syncedConstraints_ = flags;
}

void PhysicsSystem::SyncJoints() {
  for (Joint* j : joints_) {
    if (!j->IsAlive()) continue;
    Rigidbody* own = RigidbodyOn(j->gameObject());  // a lookup, not a search of the components
    const BodyId body = own && own->registered_ ? (own->primary_ ? own->primary_->body_ : own->ownBody_) : BodyId{};
    if (!world_.IsValid(body)) {
      if (!own && !j->reportedMissingBody_) {
        j->reportedMissingBody_ = true;
        Debug::LogWarning("Joint on '" + j->gameObject()->name() + "' needs a Rigidbody on its object; it holds nothing");
      }
      continue;
    }
    Rigidbody* other = j->connectedBody.get();
    const BodyId connected = other && other->registered_ ? (other->primary_ ? other->primary_->body_ : other->ownBody_)
                                                         : BodyId{};
    if (world_.IsValid(j->id_) && body == j->syncedBody_ && connected == j->syncedConnected_) continue;
    // First time, or a body was rebuilt (a collider came or went): make the joint anew in today's pose.
    world_.DestroyJoint(j->id_);
    JointDef def;
    j->Describe(def);
    def.body = body;
    def.connected = connected;
    def.anchor = j->transform()->TransformPoint(j->anchor);
    def.axis = j->transform()->TransformDirection(j->axis);
    def.collideConnected = j->enableCollision;
    j->id_ = world_.CreateJoint(def);
    j->syncedBody_ = body;
    j->syncedConnected_ = connected;
  }
}

void PhysicsSystem::WriteBack() {
  for (Rigidbody* rb : rigidbodies_) {
    if (!rb->IsAlive()) continue;
    const BodyId body = rb->primary_ ? rb->primary_->body_ : rb->ownBody_;
    if (!world_.IsValid(body) || world_.type(body) != BodyType::Dynamic || world_.IsSleeping(body)) continue;
    const BodyPose p = world_.GetPose(body);
    Transform& t = *rb->transform();
    t.SetPositionAndRotation(p.position, p.rotation);
    // What the transform reads back (parents may round it) is what the next sync compares with.
    const BodyPose readBack = WorldPose(t);
    if (rb->primary_)
      rb->primary_->syncedPose_ = readBack;
    else
      rb->syncedPose_ = readBack;
  }
}

}  // namespace tv
