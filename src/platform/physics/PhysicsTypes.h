// Plain value types of the low-level physics layer (PhysicsWorld): ids, definitions, hits, contact events.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tv {

/// Number of object layers; a layer mask has one bit per layer (bit i = layer i).
inline constexpr int kPhysicsLayerCount = 32;
/// Layer whose colliders the default raycast mask leaves out.
inline constexpr int kIgnoreRaycastLayer = 2;
/// Every layer.
inline constexpr std::uint32_t kAllLayerMask = 0xffffffffu;
/// Every layer but kIgnoreRaycastLayer: the default mask of raycasts and linecasts.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

/// A body of one PhysicsWorld. Generation-checked: once the body is destroyed the id reads as invalid for
/// ever, even after its slot is reused. The default id is the null id.
struct BodyId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< 0 only for the null id
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(BodyId, BodyId) = default;
  friend auto operator<=>(BodyId, BodyId) = default;
};

/// A joint of one PhysicsWorld; generation-checked like BodyId.
struct JointId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(JointId, JointId) = default;
};

enum class ShapeKind {
  None,         ///< no collision at all (a rigid body without a collider); never hit by queries
  Box,          ///< halfExtents
  Sphere,       ///< radius
  Capsule,      ///< radius, height, axis
  Plane,        ///< infinite half-space below the plane; static or kinematic bodies only
  Heightfield,  ///< grid of heights; static bodies only
};

/// The geometry of a body, already in world units (the caller applies object scale).
/// Sizes below 0.001 m are raised to it.
struct ShapeDef {
  ShapeKind kind = ShapeKind::Box;
  /// Offset of the shape from the body's pose, in the body's axes (metres).
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};  ///< Box: half the size along each local axis (metres)
  float radius = 0.5f;          ///< Sphere, Capsule (metres)
  float height = 2.0f;          ///< Capsule: whole length including both caps (metres); at least 2 × radius
  int axis = 1;                 ///< Capsule: 0 = local X, 1 = local Y, 2 = local Z
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  ///< Plane: outward normal in the body's axes (normalised here)
  float offset = 0.0f;                 ///< Plane: the plane holds the points p with dot(normal, p) = offset
  /// Heightfield: rows × cols heights in metres, row-major (row r, column c at [r * cols + c]). Sample (r, c)
  /// sits at (c × cellSize.x, height, r × cellSize.y) from center, so the grid spreads along +x and +z.
  std::vector<float> heights;
  int rows = 0;                       ///< Heightfield: at least 2
  int cols = 0;                       ///< Heightfield: at least 2
  glm::vec2 cellSize{1.0f, 1.0f};     ///< Heightfield: sample spacing along x and z (metres)
};

enum class BodyType {
  Static,     ///< never moves by itself; moved only by SetPose
  Kinematic,  ///< moved by the caller (MoveKinematic); pushes dynamic bodies, is not pushed
  Dynamic,    ///< moved by the simulation
};

/// How AddForce's vector changes a dynamic body's velocity; dt is the next Step's length, m the mass.
enum class ForceMode {
  Force,           ///< newtons, applied over the next step: Δv = F·dt/m
  Acceleration,    ///< m/s², applied over the next step, mass ignored: Δv = a·dt
  Impulse,         ///< N·s, at once: Δv = J/m
  VelocityChange,  ///< m/s, at once, mass ignored: Δv = v
};

/// Whether a query reports trigger bodies.
enum class QueryTriggers { Collide, Ignore };

struct BodyDef {
  ShapeDef shape;
  BodyType type = BodyType::Static;
  glm::vec3 position{0.0f};                   ///< world pose of the body (the shape sits at shape.center from it)
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float mass = 1.0f;           ///< kg, dynamic bodies; values not above 0 become 1
  bool useGravity = true;      ///< dynamic bodies
  /// Reports contacts with every body it overlaps, static ones included, but never pushes or is pushed.
  bool isTrigger = false;
  bool enabled = true;         ///< a disabled body takes part in nothing until enabled again
  int layer = 0;               ///< 0 .. kPhysicsLayerCount-1 (clamped)
  float drag = 0.0f;           ///< linear drag, 1/s: each step v *= max(0, 1 - drag·dt)
  float angularDrag = 0.05f;   ///< angular drag, 1/s, as drag
  float friction = 0.6f;
  float bounciness = 0.0f;     ///< restitution 0 .. 1
  /// Bodies that share a nonzero group never touch each other (the colliders of one object).
  std::uint32_t group = 0;
  std::uint64_t userData = 0;  ///< the caller's tag for the body, returned in hits and events
};

struct BodyPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// World-space axis-aligned box.
struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

/// The closest hit of a ray.
struct RayHit {
  glm::vec3 point{0.0f};   ///< world point where the ray meets the surface
  glm::vec3 normal{0.0f};  ///< unit surface normal there, facing the ray's origin side
  float distance = 0.0f;   ///< metres from the ray's origin
  BodyId body;
  std::uint64_t userData = 0;
};

enum class ContactPhase { Enter, Stay, Exit };

/// One change or continuation of contact between two bodies during the last Step: pairs with a trigger,
/// and solid pairs with a dynamic body (two static or kinematic solids never touch). A pair is reported
/// Enter on the step its shapes first touch, Stay on every later step they still touch, Exit on the step
/// they part. Pairs whose body is destroyed or disabled end silently (no Exit).
struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  BodyId a;
  BodyId b;
  std::uint64_t userDataA = 0;
  std::uint64_t userDataB = 0;
  bool isTrigger = false;            ///< at least one of the two is a trigger
  glm::vec3 point{0.0f};             ///< world contact point (deepest point), Enter and Stay only
  glm::vec3 normal{0.0f};            ///< unit contact normal pointing from b towards a
  glm::vec3 relativeVelocity{0.0f};  ///< velocity of a minus velocity of b at the start of the step
};

enum class JointKind {
  Fixed,      ///< holds the two bodies in their relative pose
  Character,  ///< ball-and-socket with a swing cone and a twist range (limbs of a ragdoll)
  Hinge,      ///< turns about one axis within a range
};

/// A joint between `body` and `connected` (or the world when `connected` is null), defined in world space
/// from the bodies' poses at creation.
struct JointDef {
  JointKind kind = JointKind::Fixed;
  BodyId body;
  BodyId connected;                      ///< null: the joint holds `body` to the world
  glm::vec3 anchor{0.0f};                ///< world point the joint turns about
  glm::vec3 axis{1.0f, 0.0f, 0.0f};      ///< world twist axis (Character) or hinge axis (Hinge)
  float swingLimit = 45.0f;              ///< Character: half-angle of the swing cone, degrees
  float twistLimit = 30.0f;              ///< Character: twist either way, degrees; Hinge: turn either way
  bool collideConnected = false;         ///< whether the two bodies still touch each other
};

}  // namespace tv
