// Raycast, linecast and sphere overlap of the low-level world.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace tv {
namespace {

// Allowed error for points, normals and distances, in metres for lengths; tight enough to tell an
// exact surface from an approximated one.
constexpr float kTol = 1e-4f;

// Takes half extents: Box({1, 1, 1}) is a cube 2 m wide with faces 1 m from its centre.
ShapeDef Box(glm::vec3 half) {
  ShapeDef s;
  s.kind = ShapeKind::Box;
  s.halfExtents = half;
  return s;
}
ShapeDef Sphere(float r) {
  ShapeDef s;
  s.kind = ShapeKind::Sphere;
  s.radius = r;
  return s;
}
// The height h includes both round caps, so a radius of 0.5 and a height of 3 end 1.5 from the
// centre. Axis 0 lies along x and 1 along y.
ShapeDef Capsule(float r, float h, int axis) {
  ShapeDef s;
  s.kind = ShapeKind::Capsule;
  s.radius = r;
  s.height = h;
  s.axis = axis;
  return s;
}
ShapeDef Plane() {
  ShapeDef s;
  s.kind = ShapeKind::Plane;
  return s;
}

// Leaves the body type at the default of BodyDef. The shape is taken by value and moved on, so a
// caller's own ShapeDef stays usable.
BodyId Add(PhysicsWorld& w, ShapeDef shape, glm::vec3 pos, int layer = 0, bool trigger = false,
           glm::quat rot = glm::quat(1, 0, 0, 0)) {
  BodyDef d;
  d.shape = std::move(shape);
  d.position = pos;
  d.rotation = rot;
  d.layer = layer;
  d.isTrigger = trigger;
  return w.CreateBody(d);
}

// For a miss, point and normal are left empty and never read. The expected distance isn't stored
// but worked out from origin and point, so dir may have any length.
struct RayCase {
  const char* name;
  ShapeDef shape;
  glm::vec3 bodyPos;
  glm::quat bodyRot;
  glm::vec3 origin, dir;
  float maxDistance;
  bool hits;
  glm::vec3 point, normal;
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastShapes : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastShapes, HitsTheSurfaceExactly) {
  const RayCase& c = GetParam();
  PhysicsWorld w;
  const BodyId id = Add(w, c.shape, c.bodyPos, 0, false, c.bodyRot);
  RayHit hit;
  // Compares the return value with c.hits, so the same line checks hits and misses.
  ASSERT_EQ(w.Raycast(c.origin, c.dir, c.maxDistance, kAllLayerMask, QueryTriggers::Collide, hit), c.hits);
  if (!c.hits) return;
  EXPECT_EQ(hit.body, id);
  EXPECT_NEAR(hit.point.x, c.point.x, kTol);
  EXPECT_NEAR(hit.point.y, c.point.y, kTol);
  EXPECT_NEAR(hit.point.z, c.point.z, kTol);
  EXPECT_NEAR(hit.normal.x, c.normal.x, kTol);
  EXPECT_NEAR(hit.normal.y, c.normal.y, kTol);
  EXPECT_NEAR(hit.normal.z, c.normal.z, kTol);
  // The distance is in world units and must not scale with the direction's length, which the case
  // with direction (0, 0, 7) checks.
  EXPECT_NEAR(hit.distance, glm::length(c.point - c.origin), kTol);
}

// The glm::quat constructor takes w first, so this is the identity rotation.
const glm::quat kNoTurn(1, 0, 0, 0);
const glm::quat kYaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

// In TurnedBoxSideFace the yaw puts the 2 m half extent on z and the 0.5 m one on x, so a ray at z
// = 1.5 meets x = -0.5; the unturned box would be missed. BoxBeyondMaxDistance has its face 9 m
// away and a limit of 8.9. CapsuleSide strikes at y = 0.9, just below y = 1 where the round cap
// begins. The closing lambda turns the names into test suffixes, so they must be unique and
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, RaycastShapes,
    ::testing::Values(
        RayCase{"BoxTopFace", Box({1, 1, 1}), {0, 0, 0}, kNoTurn, {0.5f, 10, 0}, {0, -1, 0}, 100, true, {0.5f, 1, 0}, {0, 1, 0}},
        RayCase{"BoxCornerIsSharp", Box({1, 1, 1}), {0, 0, 0}, kNoTurn, {0.999f, 10, 0.999f}, {0, -1, 0}, 100, true, {0.999f, 1, 0.999f}, {0, 1, 0}},
        RayCase{"TurnedBoxSideFace", Box({2, 1, 0.5f}), {0, 0, 0}, kYaw90, {-10, 0, 1.5f}, {1, 0, 0}, 100, true, {-0.5f, 0, 1.5f}, {-1, 0, 0}},
        RayCase{"BoxBeyondMaxDistance", Box({1, 1, 1}), {0, 0, 0}, kNoTurn, {0, 10, 0}, {0, -1, 0}, 8.9f, false, {}, {}},
        RayCase{"BoxFromInsideIsNotHit", Box({1, 1, 1}), {0, 0, 0}, kNoTurn, {0, 0, 0}, {0, -1, 0}, 100, false, {}, {}},
        RayCase{"SphereFront", Sphere(2), {0, 0, 5}, kNoTurn, {0, 0, 0}, {0, 0, 1}, 100, true, {0, 0, 3}, {0, 0, -1}},
        RayCase{"SphereUnnormalisedDirection", Sphere(2), {0, 0, 5}, kNoTurn, {0, 0, 0}, {0, 0, 7}, 100, true, {0, 0, 3}, {0, 0, -1}},
        RayCase{"SpherePassesBeside", Sphere(1), {0, 0, 5}, kNoTurn, {1.01f, 0, 0}, {0, 0, 1}, 100, false, {}, {}},
        RayCase{"CapsuleSide", Capsule(0.5f, 3, 1), {0, 0, 0}, kNoTurn, {-5, 0.9f, 0}, {1, 0, 0}, 100, true, {-0.5f, 0.9f, 0}, {-1, 0, 0}},
        RayCase{"CapsuleCapTop", Capsule(0.5f, 3, 1), {0, 0, 0}, kNoTurn, {0, 9, 0}, {0, -1, 0}, 100, true, {0, 1.5f, 0}, {0, 1, 0}},
        RayCase{"CapsuleAlongX", Capsule(0.5f, 4, 0), {0, 0, 0}, kNoTurn, {9, 0, 0}, {-1, 0, 0}, 100, true, {2, 0, 0}, {1, 0, 0}},
        RayCase{"PlaneFromAbove", Plane(), {0, 1, 0}, kNoTurn, {3, 6, 3}, {0, -1, 0}, 100, true, {3, 1, 3}, {0, 1, 0}},
        RayCase{"PlaneFromBelowIsNotHit", Plane(), {0, 1, 0}, kNoTurn, {3, -6, 3}, {0, 1, 0}, 100, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorldRaycast, ReturnsTheClosestOfSeveral) {
  PhysicsWorld w;
  Add(w, Box({1, 1, 1}), {0, 0, 20});
  // The nearest body is added second of three, so returning the first or last one created would
  // fail. Its surface is 10 - 1 = 9 m away.
  const BodyId near = Add(w, Sphere(1), {0, 0, 10});
  Add(w, Box({1, 1, 1}), {0, 0, 30});
  RayHit hit;
  ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_EQ(hit.body, near);
  EXPECT_NEAR(hit.distance, 9.0f, kTol);
}

TEST(PhysicsWorldRaycast, StartingInsideOneShapeHitsTheNext) {
  PhysicsWorld w;
  // The ray starts at this sphere's centre, and a shape that holds the origin gives no hit; the
  // wall's face at z = 3.5 is next.
  Add(w, Sphere(1), {0, 0, 0});
  const BodyId wall = Add(w, Box({5, 5, 0.5f}), {0, 0, 4});
  RayHit hit;
  ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_EQ(hit.body, wall);
}

TEST(PhysicsWorldRaycast, FollowsLayerMaskTriggersAndEnabledFlag) {
  PhysicsWorld w;
  // The four bodies stand one behind the other, so each case expects the nearest one that its mask
  // and trigger setting let through.
  const BodyId ignoreRaycast = Add(w, Box({1, 1, 1}), {0, 0, 5}, kIgnoreRaycastLayer);
  const BodyId trigger = Add(w, Box({1, 1, 1}), {0, 0, 10}, 0, true);
  const BodyId onLayer8 = Add(w, Box({1, 1, 1}), {0, 0, 15}, 8);
  const BodyId last = Add(w, Box({1, 1, 1}), {0, 0, 20});
  // Bit n of the mask admits layer n. The first four cases each filter out one more body from the
  // front; the fifth admits layer 8 alone.
  struct Case {
    const char* what;
    std::uint32_t mask;
    QueryTriggers triggers;
    BodyId expected;
  } cases[] = {
      {"every layer", kAllLayerMask, QueryTriggers::Collide, ignoreRaycast},
      {"default mask skips layer 2", kDefaultRaycastLayers, QueryTriggers::Collide, trigger},
      {"triggers ignored", kDefaultRaycastLayers, QueryTriggers::Ignore, onLayer8},
      {"layer 8 masked out", kDefaultRaycastLayers & ~(1u << 8), QueryTriggers::Ignore, last},
      {"only layer 8", 1u << 8, QueryTriggers::Collide, onLayer8},
  };
  for (const Case& c : cases) {
    RayHit hit;
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers, hit)) << c.what;
    EXPECT_EQ(hit.body, c.expected) << c.what;
  }
  // Both front bodies would match the mask and trigger setting of the next ray, so only the
  // enabled flag can explain their being skipped.
  w.SetEnabled(ignoreRaycast, false);
  w.SetEnabled(trigger, false);
  RayHit hit;
  ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_EQ(hit.body, onLayer8) << "disabled bodies are not hit";
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, 0u, QueryTriggers::Collide, hit)) << "empty mask";
}

TEST(PhysicsWorldRaycast, SeesMovedAndDestroyedBodiesAtOnce) {
  PhysicsWorld w;
  const BodyId box = Add(w, Box({1, 1, 1}), {0, 0, 5});
  // No Step follows the move or the destruction: queries must reflect both straight away.
  w.SetPose(box, {{0, 0, 50}, glm::quat(1, 0, 0, 0)});
  RayHit hit;
  ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_NEAR(hit.distance, 49.0f, kTol);
  w.DestroyBody(box);
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
}

TEST(PhysicsWorldRaycast, RejectsDegenerateRays) {
  PhysicsWorld w;
  // This box lies straight ahead, so a false below comes from the bad ray and not from an empty
  // world.
  Add(w, Box({1, 1, 1}), {0, 0, 5});
  RayHit hit;
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 0, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_FALSE(w.Raycast({0, 0, 0}, {NAN, 0, 1}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  // An infinite range is valid, unlike the zero range, zero direction and NaN direction above.
  EXPECT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, INFINITY, kAllLayerMask, QueryTriggers::Collide, hit));
}

TEST(PhysicsWorldLinecast, StopsAtTheFirstColliderBetweenThePoints) {
  PhysicsWorld w;
  const BodyId wall = Add(w, Box({0.5f, 5, 5}), {10, 0, 0});
  RayHit hit;
  ASSERT_TRUE(w.Linecast({0, 1, 0}, {20, 1, 0}, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_EQ(hit.body, wall);
  // The wall is centred at x = 10 with a half extent of 0.5, so its near face is at 9.5; the next
  // segment ends 0.1 m before that.
  EXPECT_NEAR(hit.point.x, 9.5f, kTol);
  EXPECT_FALSE(w.Linecast({0, 1, 0}, {9.4f, 1, 0}, kAllLayerMask, QueryTriggers::Collide, hit)) << "ends short";
  // Clears bit 0, the layer the wall was given by default.
  EXPECT_FALSE(w.Linecast({0, 1, 0}, {20, 1, 0}, kDefaultRaycastLayers & ~1u, QueryTriggers::Collide, hit));
  EXPECT_FALSE(w.Linecast({3, 3, 3}, {3, 3, 3}, kAllLayerMask, QueryTriggers::Collide, hit)) << "zero length";
}

TEST(PhysicsWorldOverlapSphere, FindsTouchingAndContainedShapesInCreationOrder) {
  PhysicsWorld w;
  // The results are compared as an ordered list, so the order of these Add calls is part of what
  // is tested.
  const BodyId farBox = Add(w, Box({1, 1, 1}), {10, 0, 0});
  const BodyId touchingBox = Add(w, Box({1, 1, 1}), {2.9f, 0, 0});     // face at 1.9, sphere reaches 2
  const BodyId insideSphere = Add(w, Sphere(0.2f), {0.5f, 0, 0});
  const BodyId nearCapsule = Add(w, Capsule(0.5f, 4, 1), {0, 0, 2.4f});  // surface at 1.9
  const BodyId missCapsule = Add(w, Capsule(0.5f, 4, 1), {0, 0, 2.6f});  // surface at 2.1
  // Its surface is 2.4 - 0.5 = 1.9 away, within reach, so only the trigger setting decides whether
  // it is listed.
  const BodyId trigger = Add(w, Sphere(0.5f), {-2.4f, 0, 0}, 0, true);
  const BodyId layer2 = Add(w, Sphere(0.5f), {0, -2.4f, 0}, kIgnoreRaycastLayer);
  const BodyId boxCorner = Add(w, Box({1, 1, 1}), {2.3f, 2.3f, 0});    // corner 1.3·√2 ≈ 1.84 away
  // On x and on y alone the box is just 1.5 away, within the radius; only the true distance to the
  // corner rules it out.
  const BodyId pastCorner = Add(w, Box({1, 1, 1}), {-2.5f, 2.5f, 0});  // corner ≈ 2.12 away
  (void)farBox;
  (void)missCapsule;
  (void)pastCorner;

  std::vector<BodyId> out;
  w.OverlapSphere({0, 0, 0}, 2.0f, kAllLayerMask, QueryTriggers::Collide, out);
  EXPECT_EQ(out, (std::vector<BodyId>{touchingBox, insideSphere, nearCapsule, trigger, layer2, boxCorner}));

  // The vector still holds the first result. The expected list has no leftovers, so the call
  // replaces the contents instead of appending.
  w.OverlapSphere({0, 0, 0}, 2.0f, ~(1u << kIgnoreRaycastLayer), QueryTriggers::Ignore, out);
  EXPECT_EQ(out, (std::vector<BodyId>{touchingBox, insideSphere, nearCapsule, boxCorner}));
}

TEST(PhysicsWorldOverlapSphere, TreatsThePlaneAsSolidGround) {
  PhysicsWorld w;
  const BodyId ground = Add(w, Plane(), {0, 0, 0});
  std::vector<BodyId> out;
  // The sphere's lowest point is 0.01 above the plane, just short of touching.
  w.OverlapSphere({0, 1.01f, 0}, 1.0f, kAllLayerMask, QueryTriggers::Collide, out);
  EXPECT_TRUE(out.empty());
  // Overlap counts everything under the plane as solid, however deep, although a ray from below
  // passes through it.
  w.OverlapSphere({0, -30, 0}, 1.0f, kAllLayerMask, QueryTriggers::Collide, out);
  EXPECT_EQ(out, std::vector<BodyId>{ground});
}

TEST(PhysicsWorldHeightfield, RaysAndOverlapsMeetTheGridSurface) {
  PhysicsWorld w;
  ShapeDef s;
  s.kind = ShapeKind::Heightfield;
  // Three samples per side at 2 m spacing make a grid of 4 m by 4 m. It starts at the body's
  // position instead of being centred on it, so it covers 10 to 14 on x and z.
  s.rows = 3;
  s.cols = 3;
  s.cellSize = {2, 2};
  s.heights = {0, 0, 0,   //
               0, 3, 0,   // a peak at sample (1, 1): world (2, 3, 2) from the body
               0, 0, 0};
  const BodyId ground = Add(w, s, {10, 0, 10});
  RayHit hit;
  ASSERT_TRUE(w.Raycast({12, 20, 12}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_EQ(hit.body, ground);
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
  // x = 11 lies midway between the samples at 10 (height 0) and 12 (height 3), so the surface is
  // at 1.5.
  ASSERT_TRUE(w.Raycast({11, 20, 12}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);  // half way up a cell edge
  EXPECT_FALSE(w.Raycast({12, -5, 12}, {0, 1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit)) << "from below";
  EXPECT_FALSE(w.Raycast({20, 20, 20}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit)) << "off grid";

  std::vector<BodyId> out;
  // The peak is 0.5 below the sphere's centre, within the 0.6 radius; in the second call it is 1.0
  // below and out of reach.
  w.OverlapSphere({12, 3.5f, 12}, 0.6f, kAllLayerMask, QueryTriggers::Collide, out);
  EXPECT_EQ(out, std::vector<BodyId>{ground});
  w.OverlapSphere({12, 4.0f, 12}, 0.6f, kAllLayerMask, QueryTriggers::Collide, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace tv
