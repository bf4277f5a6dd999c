// Trigger, collision and pointer callbacks delivered to components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace tv {
namespace {

// Builds small scenes, runs them for a number of fixed steps and checks which callbacks arrived.
// Ear components append one line per callback to this shared list, in order of delivery, and the
// tests count lines or compare the whole list. Slider supplies the motion: 0.1 m per fixed step,
// so a step count translates directly into a position. The list outlives each test's engine, which
// is why SetUp empties it.
std::vector<std::string> heard;

/// Logs every callback as "<object>.<callback>(<other object>)".
class Ear : public Component {
 public:
  bool destroySelfOnEnter = false;
  Collision lastCollision;
  void OnTriggerEnter(Collider* other) override {
    Log("TriggerEnter", other);
    // Logged first, then destroyed from inside the callback, while the contact is still being
    // reported.
    if (destroySelfOnEnter) Object::Destroy(gameObject());
  }
  void OnTriggerStay(Collider* other) override { Log("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Log("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Log("CollisionEnter", c.collider);
    // Kept as a copy, so the test can look at the contact after the run has ended.
    lastCollision = c;
  }

 private:
  void Log(const char* what, Collider* other) { heard.push_back(name() + "." + what + "(" + other->name() + ")"); }
};
TV_COMPONENT(Ear, Component) {}

/// Slides its object along +x by `speed` every fixed step, as a unit driven by the navigation would.
class Slider : public Component {
 public:
  float speed = 0.1f;
  void FixedUpdate() override { transform()->Translate({speed, 0, 0}, Space::World); }
};
TV_COMPONENT(Slider, Component) {}

// Matches whole lines; two Ears on one object write the same line, so each of them adds one.
int Count(const std::string& line) { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }

class PhysicsCallbacks : public test::PhysicsFixture {
 protected:
  void SetUp() override { heard.clear(); }
  /// A kinematic trigger sphere ("Probe") that slides along +x from x = -3.
  GameObject* Probe() {
    SphereCollider* c = Ball("Probe", {-3, 0, 0});
    c->isTrigger = true;
    // Kinematic, so gravity does not pull the probe off its line and the Slider alone moves it.
    c->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    c->gameObject()->AddComponent<Slider>();
    return c->gameObject();
  }
};

TEST_F(PhysicsCallbacks, TriggerEntersOnceStaysAndExitsOnceOnBothObjects) {
  Box("Wall", {0, 0, 0}, {0.5f, 3, 3})->gameObject()->AddComponent<Ear>();
  Probe()->AddComponent<Ear>();
  RunFixedSteps(70);  // 7 m: through the wall and out
  for (const char* line : {"Wall.TriggerEnter(Probe)", "Probe.TriggerEnter(Wall)", "Wall.TriggerExit(Probe)",
                           "Probe.TriggerExit(Wall)"})
    EXPECT_EQ(Count(line), 1) << line;
  // The probe's radius of 0.5 and the wall's half thickness of 0.25 overlap from x = -0.75 to
  // 0.75, which is about 15 steps; 10 leaves room for the steps at the edges.
  EXPECT_GE(Count("Wall.TriggerStay(Probe)"), 10);
  EXPECT_EQ(Count("Wall.TriggerStay(Probe)"), Count("Probe.TriggerStay(Wall)"));
  EXPECT_EQ(Count("Wall.CollisionEnter(Probe)"), 0) << "triggers never collide";
}

TEST_F(PhysicsCallbacks, EveryComponentOfTheObjectAndItsRigidbodyParentHears) {
  GameObject* tank = Make("Tank", {-3, 0, 0});
  tank->AddComponent<Rigidbody>()->isKinematic = true;
  tank->AddComponent<Slider>();
  tank->AddComponent<Ear>();
  // The collider sits on a child without a Rigidbody of its own; the body that carries it is the
  // parent's.
  auto* crusher = Make("Crusher", {-3, 0, 0}, tank->transform())->AddComponent<BoxCollider>();
  crusher->isTrigger = true;
  crusher->gameObject()->AddComponent<Ear>();
  crusher->gameObject()->AddComponent<Ear>();
  Ball("Soldier", {0, 0, 0});
  // 4 m, from x = -3 to 1. The box and the ball, each reaching 0.5 m, first touch near x = -1.
  RunFixedSteps(40);
  EXPECT_EQ(Count("Crusher.TriggerEnter(Soldier)"), 2) << "both components of the collider's object";
  EXPECT_EQ(Count("Tank.TriggerEnter(Soldier)"), 1) << "the rigid body's object too";
}

TEST_F(PhysicsCallbacks, ObjectDestroyedInItsCallbackEndsTheContactForEveryone) {
  // The probe is made first, so it hears first, and goes.
  GameObject* probe = Probe();
  probe->AddComponent<Ear>()->destroySelfOnEnter = true;
  Box("Wall", {0, 0, 0}, {0.5f, 3, 3})->gameObject()->AddComponent<Ear>();
  RunFixedSteps(70);
  // Compares the whole list, so a stay, an exit or a line from the wall would fail it as well.
  EXPECT_EQ(heard, (std::vector<std::string>{"Probe.TriggerEnter(Wall)"}));
}

TEST_F(PhysicsCallbacks, CallbacksSeeNoDestroyedOrDisabledObjects) {
  Box("Wall", {0, 0, 0}, {0.5f, 3, 3})->gameObject()->AddComponent<Ear>();
  GameObject* probe = Probe();
  // 2.8 m, which puts the probe's centre at x = -0.2.
  RunFixedSteps(28);  // inside the wall
  ASSERT_EQ(Count("Wall.TriggerEnter(Probe)"), 1);
  probe->SetActive(false);
  heard.clear();
  RunFixedSteps(5);
  EXPECT_TRUE(heard.empty()) << "no exit, no stay for a deactivated object";
  probe->SetActive(true);
  // The probe did not slide while inactive, so three more steps bring it to about x = 0.1, still
  // inside the wall.
  RunFixedSteps(3);
  EXPECT_EQ(Count("Wall.TriggerEnter(Probe)"), 1) << "back: a new contact";
  Object::Destroy(probe);
  heard.clear();
  RunFixedSteps(5);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsCallbacks, FallingBodyCollidesOnceWithTheGround) {
  Ground()->gameObject()->AddComponent<Ear>();
  SphereCollider* ball = Ball("Ball", {0, 3, 0});
  auto* rb = ball->gameObject()->AddComponent<Rigidbody>();
  auto* ear = ball->gameObject()->AddComponent<Ear>();
  engine.RunSeconds(3.0);
  // Three seconds include the landing and the rest afterwards; lying on the ground must not count
  // as another enter.
  EXPECT_EQ(Count("Ball.CollisionEnter(Ground)"), 1);
  EXPECT_EQ(Count("Ground.CollisionEnter(Ball)"), 1);
  const Collision& c = ear->lastCollision;
  EXPECT_EQ(c.gameObject->name(), "Ground");
  // The ground has a collider but no Rigidbody.
  EXPECT_EQ(c.rigidbody, nullptr);
  // Must hold before contact 0 is read below.
  ASSERT_EQ(c.contactCount(), 1);
  EXPECT_GT(c.GetContact(0).normal.y, 0.9f) << "from the ground towards the ball";
  // Falling 2.5 m gives about 7 m/s. The sign is that of the other object's velocity minus the
  // ball's own: 0 - (-7) = 7.
  EXPECT_GT(c.relativeVelocity.y, 5.0f) << "the ground rushes up at the falling ball";
  EXPECT_NEAR(rb->velocity().y, 0.0f, 0.1f);
}

TEST_F(PhysicsCallbacks, IgnoredLayerPairsNeverTouch) {
  BoxCollider* ground = Ground();
  ground->gameObject()->SetLayer(9);
  SphereCollider* ball = Ball("Ball", {0, 1, 0});
  ball->gameObject()->SetLayer(10);
  ball->gameObject()->AddComponent<Rigidbody>();
  ball->gameObject()->AddComponent<Ear>();
  Physics::IgnoreLayerCollision(9, 10);
  // Set as (9, 10) and asked as (10, 9): the order of the pair does not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
  engine.RunSeconds(1.0);
  EXPECT_TRUE(heard.empty());
  // One second of fall is about 4.9 m, from y = 1 to about -3.9, well below the slab's underside
  // at -1.
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace tv
