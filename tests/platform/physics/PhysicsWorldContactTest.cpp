// Contact-pair tracking of the low-level world: enter once, stay, exit, and silent ends.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace tv {
namespace {

// At 0.02 s a step, 5 m/s covers 0.1 m and 150 steps make 3 s. The step counts and positions
// expected below are worked out from this value, so changing it means recalculating them.
constexpr float kDt = 0.02f;

// Totals run over the whole test: nothing resets them between StepAndCount calls, so a later check
// also covers the earlier steps. GoogleTest builds a new fixture for each test, so they start at
// zero.
struct Counts {
  int enter = 0, stay = 0, exit = 0;
};

/// Records the events of one pair over several steps.
class ContactFixture : public ::testing::Test {
 protected:
  // Takes half extents, so {0.5, 2, 2} is a wall 1 m thick. Trigger flag and layer default to a
  // solid body on layer 0.
  BodyId AddBox(glm::vec3 pos, glm::vec3 half, BodyType type, bool trigger = false, int layer = 0) {
    BodyDef d;
    d.shape.kind = ShapeKind::Box;
    d.shape.halfExtents = half;
    d.position = pos;
    d.type = type;
    d.isTrigger = trigger;
    d.layer = layer;
    return world.CreateBody(d);
  }
  BodyId AddBall(glm::vec3 pos, float r, BodyType type, bool trigger = false) {
    BodyDef d;
    d.shape.kind = ShapeKind::Sphere;
    d.shape.radius = r;
    d.position = pos;
    d.type = type;
    d.isTrigger = trigger;
    return world.CreateBody(d);
  }
  // Reads the events after every single step, because the list describes the latest step only;
  // stepping several times before reading would lose phases.
  void StepAndCount(BodyId x, BodyId y, int steps) {
    for (int i = 0; i < steps; ++i) {
      world.Step(kDt);
      for (const ContactEvent& e : world.contactEvents()) {
        // Either body may be reported as a, so the pair is matched in both orders.
        if (!((e.a == x && e.b == y) || (e.a == y && e.b == x))) continue;
        // The short-circuit means the counter rises only for Enter events, and firstEnter keeps
        // the first one even if the pair enters again.
        if (e.phase == ContactPhase::Enter && ++counts.enter == 1) firstEnter = e;
        if (e.phase == ContactPhase::Stay) ++counts.stay;
        if (e.phase == ContactPhase::Exit) ++counts.exit;
        last = e;
      }
    }
  }

  PhysicsWorld world;
  Counts counts;
  ContactEvent last;
  ContactEvent firstEnter;
};

// The wall spans x -0.5 to 0.5 and the probe's radius is 0.5, so they overlap while the probe's
// centre is between -1 and 1.
TEST_F(ContactFixture, KinematicTriggerPassingThroughEntersOnceAndExitsOnce) {
  const BodyId wall = AddBox({0, 0, 0}, {0.5f, 2, 2}, BodyType::Static);
  const BodyId probe = AddBall({-3, 0, 0}, 0.5f, BodyType::Kinematic, true);
  // The bound is inclusive so that the last target is x = 3. Contact begins around i = 20 (x = -1)
  // and ends around i = 40 (x = 1), leaving clear steps on both sides for the enter and the exit.
  for (int i = 0; i <= 60; ++i) {  // 6 m at 5 m/s
    world.MoveKinematic(probe, {{-3.0f + i * 0.1f, 0, 0}, glm::quat(1, 0, 0, 0)});
    StepAndCount(wall, probe, 1);
  }
  EXPECT_EQ(counts.enter, 1);
  EXPECT_EQ(counts.exit, 1);
  EXPECT_GE(counts.stay, 15);  // the 2 m of overlap at 0.1 m a step, less the first step
  // Only the probe is a trigger, which is enough to mark the pair. The last recorded event is the
  // exit, so the flag has to survive until then.
  EXPECT_TRUE(last.isTrigger);
}

TEST_F(ContactFixture, StaticTriggerSeesAStaticColliderMovedIntoIt) {
  // Colliders without a rigid body are moved by their transform; triggers still notice them.
  const BodyId zone = AddBox({0, 0, 0}, {1, 1, 1}, BodyType::Static, true);
  const BodyId prop = AddBox({5, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyType::Static);
  // The zone ends at x = 1 and the prop begins at 4.5, so these steps must report nothing.
  StepAndCount(zone, prop, 3);
  EXPECT_EQ(counts.enter, 0);
  world.SetPose(prop, {{0.5f, 0, 0}, glm::quat(1, 0, 0, 0)});
  StepAndCount(zone, prop, 5);
  EXPECT_EQ(counts.enter, 1);
  // Of the five steps after the move, the first reports the enter and the other four report stays.
  EXPECT_EQ(counts.stay, 4);
}

TEST_F(ContactFixture, FallingBallCollidesOnceThenRests) {
  const BodyId ground = AddBox({0, -1, 0}, {10, 1, 10}, BodyType::Static);
  const BodyId ball = AddBall({0, 2, 0}, 0.5f, BodyType::Dynamic);
  StepAndCount(ground, ball, 150);
  EXPECT_EQ(counts.enter, 1);
  // A resting ball must keep its contact; a bounce or jitter that parted the pair would show up as
  // an exit.
  EXPECT_EQ(counts.exit, 0);
  EXPECT_FALSE(last.isTrigger);
  // The ground's top is at y = 0, so the centre rests one radius above it.
  EXPECT_NEAR(world.GetPose(ball).position.y, 0.5f, 0.02f);
  // Normal points from b towards a: up towards the ball when the ball is a.
  const float up = last.a == ball ? last.normal.y : -last.normal.y;
  EXPECT_GT(up, 0.9f);
}

TEST_F(ContactFixture, EnterEventCarriesTheImpactVelocity) {
  const BodyId ground = AddBox({0, -1, 0}, {10, 1, 10}, BodyType::Static);
  // The ball's underside starts 0.1 m above the ground, which is one step of travel at 5 m/s;
  // three steps leave room for the contact to be found.
  const BodyId ball = AddBall({0, 0.6f, 0}, 0.5f, BodyType::Dynamic);
  // Without gravity the speed stays at exactly 5 until the impact, which allows the tight
  // tolerance below.
  world.SetUseGravity(ball, false);
  world.SetVelocity(ball, {0, -5, 0});
  StepAndCount(ground, ball, 3);
  ASSERT_EQ(counts.enter, 1);
  // a's velocity minus b's at the start of the step, before the ground stopped the ball.
  const float ballVy = firstEnter.a == ball ? firstEnter.relativeVelocity.y : -firstEnter.relativeVelocity.y;
  EXPECT_NEAR(ballVy, -5.0f, 1e-4f);
  // The body itself has been stopped by now, while the event still holds the speed from before the
  // collision was resolved.
  EXPECT_NEAR(world.GetVelocity(ball).y, 0.0f, 0.5f);
}

TEST_F(ContactFixture, DestroyedOrDisabledBodiesEndTheirPairsSilently) {
  const BodyId zone = AddBox({0, 0, 0}, {2, 2, 2}, BodyType::Static, true);
  const BodyId a = AddBall({0, 0, 0}, 0.5f, BodyType::Kinematic);
  const BodyId b = AddBall({1, 0, 0}, 0.5f, BodyType::Kinematic);
  world.Step(kDt);
  // The two events are zone with a and zone with b. The balls also touch each other at x = 0.5,
  // but that kinematic pair adds no event.
  ASSERT_EQ(world.contactEvents().size(), 2u);
  world.DestroyBody(a);
  world.SetEnabled(b, false);
  world.Step(kDt);
  // An Exit for either ball would make this list non-empty, so code that needs to know about such
  // an end can't wait for one.
  EXPECT_TRUE(world.contactEvents().empty());
  world.SetEnabled(b, true);
  world.Step(kDt);
  ASSERT_EQ(world.contactEvents().size(), 1u);
  EXPECT_EQ(world.contactEvents()[0].phase, ContactPhase::Enter) << "re-enabled: a new contact";
  (void)zone;
}

TEST_F(ContactFixture, LayerMatrixAndGroupsKeepBodiesApart) {
  const BodyId ground = AddBox({0, -1, 0}, {10, 1, 10}, BodyType::Static, false, 9);
  const BodyId ball = AddBall({0, 1, 0}, 0.5f, BodyType::Dynamic);
  world.SetLayer(ball, 10);
  // Turns off only the pair 9 and 10; the ball's layer was changed before the first step, so no
  // contact can exist yet.
  world.SetLayerCollision(9, 10, false);
  StepAndCount(ground, ball, 60);
  EXPECT_EQ(counts.enter, 0);
  EXPECT_LT(world.GetPose(ball).position.y, -1.0f) << "fell through the ground";

  const BodyId floor = AddBox({0, -20, 0}, {10, 1, 10}, BodyType::Static);
  // The floor is on layer 0, whose collision with layer 10 was left alone, so here the shared
  // group is what keeps the two apart.
  world.SetGroup(floor, 7);
  world.SetGroup(ball, 7);
  StepAndCount(floor, ball, 120);
  EXPECT_EQ(counts.enter, 0);
  // The floor spans y -21 to -19, so being lower than -21 means the ball went right through it.
  EXPECT_LT(world.GetPose(ball).position.y, -21.0f);
}

TEST_F(ContactFixture, EventsComeInTheSameOrderEveryRun) {
  auto run = [] {
    // Each run builds its own world, so nothing carried over from the first can make the second
    // agree.
    PhysicsWorld w;
    BodyDef ground;
    ground.shape.halfExtents = {20, 1, 20};
    ground.position = {0, -1, 0};
    w.CreateBody(ground);
    for (int i = 0; i < 20; ++i) {
      BodyDef d;
      d.type = BodyType::Dynamic;
      d.shape.kind = i % 2 ? ShapeKind::Sphere : ShapeKind::Box;
      d.shape.radius = 0.4f;
      d.shape.halfExtents = glm::vec3(0.4f);
      // Spreads the bodies over a small grid and staggers their heights so that they pile up: i =
      // 7 starts at x 1.0, y 7.3, z 0.3. The integer division i / 5 picks the row.
      d.position = {(i % 5) * 0.5f, 1.0f + i * 0.9f, (i / 5) * 0.3f};
      d.userData = static_cast<std::uint64_t>(i);
      w.CreateBody(d);
    }
    std::vector<std::uint64_t> trace;
    for (int s = 0; s < 200; ++s) {
      w.Step(kDt);
      // Packs each event into one number: bodies 3 and 12 give 3120 plus the phase. The indices
      // stay below 20, so b's share is at most 190 and can't run into a's thousands.
      for (const ContactEvent& e : w.contactEvents())
        trace.push_back(e.userDataA * 1000 + e.userDataB * 10 + static_cast<int>(e.phase));
    }
    return trace;
  };
  const auto first = run();
  // Two empty traces would also be equal and prove nothing.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

TEST_F(ContactFixture, FastTriggerNeverPassesAThinBodyBetweenSteps) {
  // A 0.1 m projectile at up to 50 m/s moves 1 m a step, farther than a 0.8 m wide unit's capsule is thick.
  for (float speed : {10.f, 30.f, 50.f}) {
    SCOPED_TRACE(speed);
    PhysicsWorld w;
    BodyDef unit;
    unit.shape.kind = ShapeKind::Capsule;
    unit.shape.radius = 0.4f;
    unit.shape.height = 2.f;
    // At 50 m/s the projectile's steps end at x = 0 and x = 1, where it reaches 0.05 and 0.95. The
    // capsule spans 0.1 to 0.9, so checking overlap at step ends alone would miss it.
    unit.position = {0.5f, 0, 0};  // at 50 m/s, between two of the projectile's step ends
    const BodyId body = w.CreateBody(unit);
    BodyDef shot;
    shot.shape.kind = ShapeKind::Sphere;
    shot.shape.radius = 0.05f;
    shot.position = {-3, 0, 0};
    shot.type = BodyType::Dynamic;
    shot.isTrigger = true;
    shot.useGravity = false;
    const BodyId probe = w.CreateBody(shot);
    w.SetVelocity(probe, {speed, 0, 0});
    int enters = 0;
    // Twenty steps are 0.4 s, so even the slowest shot travels 4 m, from -3 to 1, and gets to the
    // capsule.
    for (int i = 0; i < 20; ++i) {
      w.Step(kDt);
      for (const ContactEvent& e : w.contactEvents())
        if (e.phase == ContactPhase::Enter && ((e.a == body && e.b == probe) || (e.a == probe && e.b == body)))
          ++enters;
    }
    EXPECT_EQ(enters, 1);
  }
}

}  // namespace
}  // namespace tv
