// Rigidbody components: falling and landing, kinematic motion, force modes, joints and scene data.
#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "support/TempAssets.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace tv {
namespace {

using RigidbodyMotion = test::PhysicsFixture;

// In 0.5 s of free fall the ball drops about 1.2 m and reaches roughly 4.9 m/s, so the first two
// bounds are loose. It then rests one radius, 0.5, above the ground.
TEST_F(RigidbodyMotion, DynamicBodyFallsLandsAndMovesItsTransform) {
  Ground();
  SphereCollider* ball = Ball("Ball", {0, 5, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  engine.RunSeconds(0.5);
  EXPECT_LT(ball->transform()->position().y, 4.0f);
  EXPECT_LT(rb->velocity().y, -3.0f);
  engine.RunSeconds(2.5);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
  // The body's position and the transform must agree, since the simulation drives the object.
  EXPECT_NEAR(rb->position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyMotion, KinematicSwitchHoldsTheBodyWhereItIs) {
  // Starts high and without ground, so nothing but the kinematic switch can stop the fall.
  SphereCollider* ball = Ball("Ball", {0, 50, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  engine.RunSeconds(0.3);
  rb->isKinematic = true;
  // The flag is a plain field, so one frame runs for it to take effect before the height is
  // recorded.
  engine.Step();
  const float held = ball->transform()->position().y;
  engine.RunSeconds(0.5);
  // Compared exactly: a kinematic body must not drift at all.
  EXPECT_EQ(ball->transform()->position().y, held);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  rb->isKinematic = false;
  engine.RunSeconds(0.2);
  EXPECT_LT(ball->transform()->position().y, held);
}

TEST_F(RigidbodyMotion, MovingAKinematicObjectMovesItsCollider) {
  BoxCollider* cart = Box("Cart", {0, 0, 10});
  auto* rb = cart->gameObject()->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  engine.Step();
  // Moves the object through its transform; the step that follows brings the collider along, and
  // the ray then meets the near face at 20 - 0.5 = 19.5.
  cart->transform()->SetPosition({0, 0, 20});
  engine.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
  // The same move made through the body, which must also have carried the collider along after one
  // frame.
  rb->MovePosition({0, 0, 30});
  engine.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 29.5f, 1e-4f);
}

TEST_F(RigidbodyMotion, TeleportingADynamicBodyKeepsItsVelocity) {
  SphereCollider* ball = Ball("Ball", {0, 0, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({3, 0, 0});
  engine.Step();
  ball->transform()->SetPosition({100, 0, 0});
  engine.RunSeconds(0.5);
  // 100 plus 3 m/s for 0.5 s is 101.5. The tolerance of 0.1 is wider than the 0.06 m covered in a
  // fixed step, so one step more or less doesn't matter.
  EXPECT_NEAR(ball->transform()->position().x, 101.5f, 0.1f);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
}

/// Pushes once in its first fixed step and records the velocity at the next.
class Pusher : public Component {
 public:
  // The test sets push and mode after adding the component and before running the engine, so the
  // first fixed step already sees them.
  glm::vec3 push{0.0f};
  ForceMode mode = ForceMode::Force;
  int fixedSteps = 0;
  glm::vec3 before{0.0f}, after{0.0f};
  // The world steps between two calls, so a velocity read in the second call includes the push
  // made in the first. Reading it right after AddForce could miss a force that is applied only
  // during the step.
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody>();
    if (fixedSteps == 0) {
      before = rb->velocity();
      rb->AddForce(push, mode);
    } else if (fixedSteps == 1) {
      after = rb->velocity();
    }
    ++fixedSteps;
  }
};
TV_COMPONENT(Pusher, Component) {}

// Force is scaled by time and divided by mass, Acceleration is only scaled by time, Impulse is
// only divided by mass, and VelocityChange is taken as it is. A push of 10 therefore gives 0.05,
// 0.2, 2.5 and 10.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedDvX;  // for a push of 10 on x, mass 4, fixed step 0.02
};
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

// The physics fixture is already a GoogleTest fixture, so only the parameter interface is mixed
// in; TestWithParam would add a second Test base.
class RigidbodyForces : public test::PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForces, ChangeVelocityByTheModeRule) {
  SphereCollider* ball = Ball("Ball", {0, 0, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  // A mass other than 1 is needed to tell Force from Acceleration and Impulse from VelocityChange.
  rb->mass = 4.0f;
  rb->useGravity = false;
  auto* pusher = ball->gameObject()->AddComponent<Pusher>();
  pusher->push = {10, 0, 0};
  pusher->mode = GetParam().mode;
  engine.RunSeconds(0.1);
  // With fewer than two fixed steps the recorded velocities would still be their initial zeros.
  ASSERT_GE(pusher->fixedSteps, 2);
  EXPECT_NEAR(pusher->after.x - pusher->before.x, GetParam().expectedDvX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rigidbody, RigidbodyForces,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10 * 0.02f / 4},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10 * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 4},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyMotion, ForceAddedInTheFrameOfCreationLaunchesTheBody) {
  // As a launcher does: spawn the projectile and push it once before the physics has seen it.
  SphereCollider* arrow = Ball("Arrow", {0, 10, 0}, 0.1f);
  arrow->isTrigger = true;
  auto* rb = arrow->gameObject()->AddComponent<Rigidbody>();
  // No mode is given, and the result below is that of a continuous force: 1650 over 0.02 s at mass
  // 1 gives 33 m/s.
  rb->AddForce({0, 0, 1650});
  engine.Step();  // 1/60 s: no fixed step yet
  // The frame of about 16.7 ms is shorter than the 20 ms fixed step. The force must be kept until
  // that step comes and not dropped at the end of the frame.
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
  engine.Step();  // the first fixed step
  EXPECT_NEAR(rb->velocity().z, 1650 * Time::fixedDeltaTime(), 1e-3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * Time::fixedDeltaTime(), 1e-4f);
}

TEST_F(RigidbodyMotion, ExplosionThrowsBodiesInReachOnly) {
  SphereCollider* nearBall = Ball("Near", {2, 0, 0});
  SphereCollider* farBall = Ball("Far", {-20, 0, 0});
  for (SphereCollider* b : {nearBall, farBall}) b->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
  // Both get the same call; no engine step follows, so the impulse must show in the velocity at
  // once.
  for (SphereCollider* b : {nearBall, farBall})
    b->GetComponent<Rigidbody>()->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
  // The push fades linearly with distance from the centre: 100 * (1 - 2 / 10) = 80 at mass 1. The
  // far ball is 20 m away, beyond the radius of 10, and gets nothing.
  EXPECT_NEAR(nearBall->GetComponent<Rigidbody>()->velocity().x, 80.0f, 1e-3f);
  EXPECT_EQ(farBall->GetComponent<Rigidbody>()->velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyMotion, ConstraintsFreezeChosenAxes) {
  SphereCollider* ball = Ball("Ball", {0, 10, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  // Flags combine with a bitwise or. Gravity stays on, so the unchanged height shows that the y
  // axis is frozen, while x stays free and covers about 0.5 m.
  rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  rb->SetVelocity({1, 0, 0});
  engine.RunSeconds(0.5);
  EXPECT_NEAR(ball->transform()->position().y, 10.0f, 1e-4f);
  EXPECT_GT(ball->transform()->position().x, 0.4f);
}

TEST_F(RigidbodyMotion, RigidbodyWithoutColliderCarriesChildColliders) {
  GameObject* crate = Make("Crate", {0, 20, 0});
  crate->AddComponent<Rigidbody>();
  // The lid has no Rigidbody of its own, so its collider belongs to the crate's body and falls
  // with it. Make takes a world position even when a parent is given.
  auto* lid = Make("Lid", {0, 21, 0}, crate->transform())->AddComponent<BoxCollider>();
  engine.RunSeconds(0.5);
  EXPECT_LT(crate->transform()->position().y, 19.0f);
  // Brings the colliders up to date with the transforms, so that the ray and the lid's position
  // compared below describe the same moment.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 40, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, lid);
  EXPECT_NEAR(hit.point.y, lid->transform()->position().y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyMotion, JointsHoldRagdollPartsToTheirParent) {
  GameObject* torso = Make("Torso", {0, 10, 0});
  torso->AddComponent<BoxCollider>();
  // Being kinematic, the torso stays put and serves as a fixed support for both joints.
  torso->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* arm = Make("Arm", {1.5f, 10, 0}, torso->transform());
  auto* armShape = arm->AddComponent<CapsuleCollider>();
  // Lays the capsule along x. With a height of 1 its inner end is 0.5 from its centre, which is
  // where the anchor goes.
  armShape->direction = 0;
  armShape->radius = 0.2f;
  armShape->height = 1.0f;
  arm->AddComponent<Rigidbody>();
  auto* joint = arm->AddComponent<CharacterJoint>();
  joint->connectedBody = torso->GetComponent<Rigidbody>();
  joint->anchor = {-0.5f, 0, 0};  // the shoulder, at the arm's inner end
  joint->swingLimit = 40.0f;
  GameObject* hat = Make("Hat", {-3, 12, 0});  // a floating part held in place by a fixed joint
  hat->AddComponent<SphereCollider>()->radius = 0.3f;
  hat->AddComponent<Rigidbody>();
  hat->AddComponent<FixedJoint>()->connectedBody = torso->GetComponent<Rigidbody>();

  engine.RunSeconds(2.0);
  // The anchor in world space: the arm's centre at 1.5 minus 0.5. However far the arm swings, its
  // centre must stay 0.5 from this point.
  const glm::vec3 shoulder(1.0f, 10, 0);
  EXPECT_NEAR(glm::length(arm->transform()->position() - shoulder), 0.5f, 0.05f);
  EXPECT_LT(arm->transform()->position().y, 9.9f) << "swings down";
  EXPECT_NEAR(hat->transform()->position().y, 12.0f, 0.05f);

  // Only the joint is destroyed; the hat keeps its body. In 0.5 s it falls about 1.2 m from 12,
  // which takes it below 11.
  Object::Destroy(hat->GetComponent<FixedJoint>());
  engine.RunSeconds(0.5);
  EXPECT_LT(hat->transform()->position().y, 11.0f) << "falls once its joint is gone";
}

TEST(RigidbodySceneData, FieldsComeFromSceneFiles) {
  test::TempAssets assets;
  // Unlike Make in the tests above, a child's position here is relative to its parent, so Head
  // starts at 5 + 1.2 = 6.2. The joint names its connected body by object name.
  assets.Write("scenes/Field.json", R"({"objects": [
    {"name": "Ground", "components": [{"type": "BoxCollider", "size": [50, 1, 50], "center": [0, -0.5, 0]}]},
    {"name": "Zone", "layer": 2, "position": [0, 1, 0],
     "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true}]},
    {"name": "Torso", "position": [0, 5, 0], "components": [
       {"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 1},
       {"type": "Rigidbody", "mass": 3, "drag": 0.5, "isKinematic": true, "useGravity": false, "constraints": 112}],
     "children": [{"name": "Head", "position": [0, 1.2, 0], "components": [
       {"type": "SphereCollider", "radius": 0.25}, {"type": "Rigidbody"},
       {"type": "CharacterJoint", "connectedBody": "Torso", "anchor": [0, -0.3, 0], "swingLimit": 30}]}]}
  ]})");
  // Declared after the temporary assets, so the engine is destroyed before the files it loaded
  // from.
  Engine engine(EngineConfig{.assets = assets.root()});
  ASSERT_TRUE(engine.LoadSceneNow("Field"));
  auto* zone = GameObject::Find("Zone")->GetComponent<SphereCollider>();
  EXPECT_TRUE(zone->isTrigger);
  EXPECT_EQ(zone->radius, 2.0f);
  auto* torso = GameObject::Find("Torso")->GetComponent<Rigidbody>();
  EXPECT_EQ(torso->mass, 3.0f);
  EXPECT_TRUE(torso->isKinematic);
  // The scene file gives the constraints as the plain number 112, which must equal this flag set.
  EXPECT_EQ(torso->constraints, RigidbodyConstraints::FreezeRotation);
  auto* joint = GameObject::Find("Torso/Head")->GetComponent<CharacterJoint>();
  // The name in the file must have been resolved to the very component on Torso, not a copy.
  EXPECT_EQ(joint->connectedBody.get(), torso);
  EXPECT_EQ(joint->swingLimit, 30.0f);

  RaycastHit hit;
  // Cast right after loading, with no step in between. At x and z of 20 it clears Zone and Torso
  // but is still over the ground, which reaches 25 and has its top at y = 0.
  ASSERT_TRUE(Physics::Raycast({20, 10, 20}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
  engine.RunSeconds(1.0);
  // Without the joint Head would fall almost 5 m in this second; held, it stays near 6.2.
  EXPECT_GT(GameObject::Find("Torso/Head")->transform()->position().y, 6.0f) << "held up by its joint";
}

}  // namespace
}  // namespace tv
