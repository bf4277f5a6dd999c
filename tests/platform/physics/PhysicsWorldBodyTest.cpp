// Bodies of the low-level world: ids, force modes, gravity, kinematic motion, shapes, joints.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace tv {
namespace {

// Exercises PhysicsWorld directly, without an engine or components: a test fills a BodyDef,
// creates the body, steps the world and reads poses, velocities or ray hits by id. Worlds are
// local to a test, so no body or setting carries over to the next. Steps have this fixed length,
// which makes 50 of them one second and lets expected speeds and distances be worked out by hand.
constexpr float kDt = 0.02f;

// Returns the definition and not a body, so a test can still change gravity, drag or the shape's
// centre before CreateBody.
BodyDef Ball(glm::vec3 pos, BodyType type = BodyType::Dynamic, float mass = 1.0f) {
  BodyDef d;
  d.shape.kind = ShapeKind::Sphere;
  d.shape.radius = 0.5f;
  d.position = pos;
  d.type = type;
  d.mass = mass;
  return d;
}

TEST(PhysicsWorldBodies, StaleIdsStayStaleAfterTheSlotIsReused) {
  PhysicsWorld w;
  const BodyId first = w.CreateBody(Ball({0, 0, 0}));
  w.DestroyBody(first);
  const BodyId second = w.CreateBody(Ball({5, 0, 0}));
  // The slot is the same, so validity cannot rest on the slot number alone.
  EXPECT_EQ(first.slot, second.slot);
  EXPECT_FALSE(w.IsValid(first));
  EXPECT_TRUE(w.IsValid(second));
  EXPECT_FALSE(w.IsValid(BodyId{}));
  // Calls through the stale id leave the new body alone.
  w.SetPose(first, {{100, 0, 0}, glm::quat(1, 0, 0, 0)});
  // A second destroy through the old id must not take away the body that now holds the slot.
  w.DestroyBody(first);
  EXPECT_TRUE(w.IsValid(second));
  EXPECT_EQ(w.GetPose(second).position, glm::vec3(5, 0, 0));
  EXPECT_EQ(w.bodyCount(), 1u);
}

// One row of the table below: a push and the velocity change it must cause.
struct ForceCase {
  const char* name;
  ForceMode mode;
  glm::vec3 input;
  glm::vec3 expectedDv;  // for mass 2 and one step of kDt
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirRule) {
  const ForceCase& c = GetParam();
  PhysicsWorld w;
  // Mass 2 separates the modes that divide by mass from those that do not; with mass 1 they would
  // give equal results.
  BodyDef d = Ball({0, 10, 0}, BodyType::Dynamic, 2.0f);
  d.useGravity = false;
  const BodyId id = w.CreateBody(d);
  // Already moving, to show that a push adds to the velocity and does not replace it.
  w.SetVelocity(id, {1, 0, 0});
  w.AddForce(id, c.input, c.mode);
  w.Step(kDt);
  const glm::vec3 dv = w.GetVelocity(id) - glm::vec3(1, 0, 0);
  EXPECT_NEAR(dv.x, c.expectedDv.x, 1e-5f);
  EXPECT_NEAR(dv.y, c.expectedDv.y, 1e-5f);
  EXPECT_NEAR(dv.z, c.expectedDv.z, 1e-5f);
  // Force and Acceleration last one step only.
  w.Step(kDt);
  // A force kept for the second step would double the change: 2 where the Force row expects 1.
  EXPECT_NEAR(w.GetVelocity(id).x - 1.0f, c.expectedDv.x, 1e-5f);
}

// With kDt = 0.02, Force gives 100 × 0.02 / 2 = 1 along x and Acceleration 100 × 0.02 = 2. Impulse
// divides by mass alone, 4 / 2 = 2, and VelocityChange is taken as it stands.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, ForceModes,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, {100, 0, -50}, {100 * kDt / 2, 0, -50 * kDt / 2}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, {100, 0, 0}, {100 * kDt, 0, 0}},
                      ForceCase{"Impulse", ForceMode::Impulse, {4, 6, 0}, {2, 3, 0}},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 6, 0}, {4, 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorldBodies, ForcesInOneStepAddUpAndSkipNonDynamicBodies) {
  PhysicsWorld w;
  BodyDef d = Ball({0, 0, 0});
  d.useGravity = false;
  const BodyId ball = w.CreateBody(d);
  const BodyId kinematic = w.CreateBody(Ball({5, 0, 0}, BodyType::Kinematic));
  w.AddForce(ball, {10, 0, 0}, ForceMode::Force);
  w.AddForce(ball, {10, 0, 0}, ForceMode::Force);
  w.AddForce(kinematic, {1000, 0, 0}, ForceMode::Impulse);
  w.Step(kDt);
  // The two pushes of 10 act as one of 20: 20 × 0.02 = 0.4 at mass 1.
  EXPECT_NEAR(w.GetVelocity(ball).x, 20 * kDt, 1e-5f);
  EXPECT_EQ(w.GetPose(kinematic).position, glm::vec3(5, 0, 0));
}

TEST(PhysicsWorldBodies, GravityAndDragShapeTheFall) {
  PhysicsWorld w;
  const BodyId falling = w.CreateBody(Ball({0, 100, 0}));
  BodyDef floating = Ball({5, 100, 0});
  floating.useGravity = false;
  const BodyId still = w.CreateBody(floating);
  BodyDef dragged = Ball({10, 100, 0});
  dragged.drag = 5.0f;
  const BodyId slowed = w.CreateBody(dragged);
  for (int i = 0; i < 50; ++i) w.Step(kDt);
  EXPECT_NEAR(w.GetVelocity(falling).y, -9.81f, 1e-3f);  // 1 s of fall
  EXPECT_EQ(w.GetVelocity(still), glm::vec3(0.0f));
  EXPECT_EQ(w.GetPose(still).position.y, 100.0f);
  EXPECT_GT(w.GetVelocity(slowed).y, -2.1f);  // terminal speed g / drag ≈ 1.96
  w.SetUseGravity(falling, false);
  const float vy = w.GetVelocity(falling).y;
  w.Step(kDt);
  // Without gravity the body keeps the speed it had; switching it off does not stop the fall.
  EXPECT_FLOAT_EQ(w.GetVelocity(falling).y, vy);
}

TEST(PhysicsWorldBodies, KinematicSwitchFreezesAndReleasesTheBody) {
  PhysicsWorld w;
  const BodyId id = w.CreateBody(Ball({0, 10, 0}));
  for (int i = 0; i < 10; ++i) w.Step(kDt);
  w.SetType(id, BodyType::Kinematic);
  const glm::vec3 held = w.GetPose(id).position;
  for (int i = 0; i < 10; ++i) w.Step(kDt);
  EXPECT_EQ(w.GetPose(id).position, held);
  // The body was falling at nearly 2 m/s when it was switched, and that speed must not remain.
  EXPECT_EQ(w.GetVelocity(id), glm::vec3(0.0f));
  w.SetType(id, BodyType::Dynamic);
  w.Step(kDt);
  EXPECT_LT(w.GetPose(id).position.y, held.y);
}

TEST(PhysicsWorldBodies, MovingKinematicBodyPushesDynamicOnes) {
  PhysicsWorld w;
  BodyDef ground;
  ground.shape.halfExtents = {50, 1, 50};
  // The half height of 1 puts the top at y = 0, where the ball of radius 0.5 rests.
  ground.position = {0, -1, 0};
  w.CreateBody(ground);
  BodyDef pusherDef;
  pusherDef.type = BodyType::Kinematic;
  pusherDef.shape.halfExtents = {0.5f, 1, 2};
  pusherDef.position = {-2, 1, 0};
  const BodyId pusher = w.CreateBody(pusherDef);
  const BodyId ball = w.CreateBody(Ball({0, 0.5f, 0}));
  for (int i = 1; i <= 100; ++i) {
    // Gives the target pose before each step. 0.04 m per 0.02 s is 2 m/s, and after 100 steps x =
    // -2 + 4 = 2.
    w.MoveKinematic(pusher, {{-2.0f + i * 0.04f, 1, 0}, glm::quat(1, 0, 0, 0)});
    w.Step(kDt);
  }
  EXPECT_NEAR(w.GetPose(pusher).position.x, 2.0f, 1e-4f);
  // The pusher's front face ends at x = 2.5, so a ball that started at 0 must have been carried
  // along.
  EXPECT_GT(w.GetPose(ball).position.x, 2.4f);
}

TEST(PhysicsWorldBodies, PoseIsTheBodyOriginNotTheShapeCenter) {
  PhysicsWorld w;
  BodyDef d = Ball({1, 2, 3}, BodyType::Static);
  d.shape.center = {0, 5, 0};
  d.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));  // turns the offset to -x
  const BodyId id = w.CreateBody(d);
  const BodyPose pose = w.GetPose(id);
  EXPECT_NEAR(pose.position.x, 1.0f, 1e-5f);
  EXPECT_NEAR(pose.position.y, 2.0f, 1e-5f);
  const Aabb box = w.GetBounds(id);
  // The offset of 5 along y turns onto -x, so the shape's centre is at 1 - 5 = -4 while the pose
  // still says 1.
  EXPECT_NEAR((box.min.x + box.max.x) * 0.5f, -4.0f, 1e-4f);
  EXPECT_NEAR((box.min.y + box.max.y) * 0.5f, 2.0f, 1e-4f);
  RayHit hit;
  ASSERT_TRUE(w.Raycast({-4, 20, 3}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  // The ray goes down through the shifted centre and meets the sphere's top at 2 + 0.5.
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
}

TEST(PhysicsWorldBodies, NewShapeTakesEffectForQueriesAndMass) {
  PhysicsWorld w;
  const BodyId id = w.CreateBody(Ball({0, 0, 0}, BodyType::Static));
  ShapeDef big;
  big.kind = ShapeKind::Box;
  big.halfExtents = {3, 3, 3};
  w.SetShape(id, big);
  RayHit hit;
  ASSERT_TRUE(w.Raycast({0, 10, 0}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
  // Sizes from data that make no sense are brought back to something Bullet can hold.
  ShapeDef broken;
  broken.kind = ShapeKind::Box;
  broken.halfExtents = {-1, 0, 2};
  w.SetShape(id, broken);
  ASSERT_TRUE(w.Raycast({0, 10, 0}, {0, -1, 0}, 100, kAllLayerMask, QueryTriggers::Collide, hit));
  // The zero half height is raised to 0.001, so the box keeps a top face for the ray to hit.
  EXPECT_NEAR(hit.point.y, 0.001f, 1e-4f);
}

TEST(PhysicsWorldJoints, FixedJointHoldsABodyToItsParent) {
  PhysicsWorld w;
  const BodyId parent = w.CreateBody(Ball({0, 10, 0}, BodyType::Kinematic));
  const BodyId child = w.CreateBody(Ball({0, 9, 0}));
  JointDef j;
  j.kind = JointKind::Fixed;
  j.body = child;
  j.connected = parent;
  // Halfway between the two bodies, which start at y = 10 and y = 9.
  j.anchor = {0, 9.5f, 0};
  const JointId joint = w.CreateJoint(j);
  ASSERT_TRUE(w.IsValid(joint));
  for (int i = 0; i < 100; ++i) w.Step(kDt);
  EXPECT_NEAR(w.GetPose(child).position.y, 9.0f, 0.05f);
  w.DestroyBody(parent);
  EXPECT_FALSE(w.IsValid(joint)) << "joints go with their bodies";
  // 0.4 s of free fall is about 0.8 m, enough to take the child from 9 to below 8.5.
  for (int i = 0; i < 20; ++i) w.Step(kDt);
  EXPECT_LT(w.GetPose(child).position.y, 8.5f);
}

TEST(PhysicsWorldJoints, CharacterJointLetsALimbSwingButNotFall) {
  PhysicsWorld w;
  const BodyId torso = w.CreateBody(Ball({0, 10, 0}, BodyType::Kinematic));
  BodyDef armDef;
  armDef.type = BodyType::Dynamic;
  armDef.shape.kind = ShapeKind::Capsule;
  armDef.shape.radius = 0.1f;
  armDef.shape.height = 1.0f;
  armDef.shape.axis = 0;
  // With a total length of 1 along x, the capsule's near end lies at the anchor.
  armDef.position = {1.0f, 10, 0};  // sticks out sideways from the anchor at x = 0.5
  const BodyId arm = w.CreateBody(armDef);
  JointDef j;
  j.kind = JointKind::Character;
  j.body = arm;
  j.connected = torso;
  j.anchor = {0.5f, 10, 0};
  j.axis = {1, 0, 0};
  j.swingLimit = 30.0f;
  j.twistLimit = 10.0f;
  ASSERT_TRUE(w.IsValid(w.CreateJoint(j)));
  // Four seconds, for the arm to drop and settle against the limit.
  for (int i = 0; i < 200; ++i) w.Step(kDt);
  const glm::vec3 p = w.GetPose(arm).position;
  const glm::vec3 fromAnchor = p - glm::vec3(0.5f, 10, 0);
  EXPECT_NEAR(glm::length(fromAnchor), 0.5f, 0.05f) << "stays on the socket";
  // The angle below the horizontal; y is negated so that hanging down counts as positive.
  const float droop = glm::degrees(std::atan2(-fromAnchor.y, fromAnchor.x));
  EXPECT_GT(droop, 20.0f);
  EXPECT_LT(droop, 36.0f) << "swing cone of 30 degrees";
}

TEST(PhysicsWorldBodies, SameCallsGiveTheSamePoses) {
  // Builds a whole world from nothing on each call, so the two runs share no state.
  auto run = [] {
    PhysicsWorld w;
    BodyDef ground;
    ground.shape.halfExtents = {20, 1, 20};
    ground.position = {0, -1, 0};
    w.CreateBody(ground);
    std::vector<BodyId> ids;
    // The small sideways offsets repeat every 3 and 4 balls, so the column topples into many
    // contacts, where a difference in solving order would show.
    for (int i = 0; i < 30; ++i) ids.push_back(w.CreateBody(Ball({(i % 3) * 0.3f, 1.0f + i, (i % 4) * 0.2f})));
    for (int s = 0; s < 300; ++s) {
      // A push in mid-run, so that explosions are covered by the comparison too.
      if (s == 100) w.AddExplosionForce(ids[5], 400.0f, {0, 0, 0}, 30.0f, 1.0f, ForceMode::Impulse);
      w.Step(kDt);
    }
    std::vector<float> out;
    for (BodyId id : ids) {
      const BodyPose p = w.GetPose(id);
      out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x});
    }
    return out;
  };
  // Exact equality of floats, with no tolerance: the smallest drift between the runs fails.
  EXPECT_EQ(run(), run());
}

TEST(PhysicsWorldBodies, ExplosionPushesAwayWithFalloffAndReach) {
  PhysicsWorld w;
  BodyDef d = Ball({3, 0, 0});
  d.useGravity = false;
  const BodyId nearBall = w.CreateBody(d);
  d.position = {0, 0, 12};
  const BodyId farBall = w.CreateBody(d);
  // Read back without a step, because an impulse changes the velocity at once.
  for (BodyId id : {nearBall, farBall}) w.AddExplosionForce(id, 10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
  EXPECT_NEAR(w.GetVelocity(nearBall).x, 7.0f, 1e-4f);  // 10 × (1 - 3/10), mass 1
  // 12 m away, beyond the radius of 10.
  EXPECT_EQ(w.GetVelocity(farBall), glm::vec3(0.0f));
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

TEST(PhysicsWorldBodies, NonFiniteInputIsIgnored) {
  PhysicsWorld w;
  BodyDef d = Ball({NAN, 0, 0});
  const BodyId id = w.CreateBody(d);
  EXPECT_EQ(w.GetPose(id).position, glm::vec3(0.0f)) << "a broken start pose starts at the origin";
  w.SetPose(id, {{1, INFINITY, 0}, glm::quat(1, 0, 0, 0)});
  // The position is finite but a zero quaternion is no rotation, so the whole pose is refused; x
  // staying at 0 below shows it.
  w.SetPose(id, {{1, 1, 1}, glm::quat(0, 0, 0, 0)});
  w.AddForce(id, {NAN, 0, 0}, ForceMode::Impulse);
  w.SetVelocity(id, {0, -INFINITY, 0});
  w.AddExplosionForce(id, 10, {NAN, 0, 0}, 5, 0, ForceMode::Impulse);
  w.Step(kDt);
  const BodyPose p = w.GetPose(id);
  EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z));
  // x is checked because gravity moves y.
  EXPECT_NEAR(p.position.x, 0.0f, 1e-6f);
  RayHit hit;
  EXPECT_FALSE(w.Raycast({NAN, 0, 0}, {0, 1, 0}, 10, kAllLayerMask, QueryTriggers::Collide, hit));
}

}  // namespace
}  // namespace tv
