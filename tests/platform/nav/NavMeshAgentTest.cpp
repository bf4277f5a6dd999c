// Agents, markers and the navigation system inside a running engine.
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshWalkable.h"
#include "platform/nav/NavSystem.h"
#include "support/TempAssets.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>

namespace tv {
namespace {

// Measures in the XZ plane alone, so a small height error of the mesh surface can't fail a
// distance check: (0, 5, 0) and (3, 0, 4) are 5 apart here. Tests that care about height check y
// separately.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

/// 40 x 40 m ground with a 2 x 2 x 20 m wall across x = 0, built from scene objects.
class NavScene : public ::testing::Test {
protected:
    // The ground box is 1 m thick and centred at y = -0.5, which puts its top at y = 0, where the
    // agents start. It covers x and z from -20 to 20. The ground gets its extent from the object's
    // scale, the wall from the component's own size. The wall covers x from -1 to 1, y from 0 to 2
    // and z from -10 to 10, so there is a way round both ends.
    void SetUp() override {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->transform()->SetLocalScale({40.0f, 1.0f, 40.0f});
        ground->AddComponent<NavMeshWalkable>();
        wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        wall->AddComponent<NavMeshObstacle>()->size = {2.0f, 2.0f, 20.0f};
    }

    NavMeshAgent* Unit(glm::vec3 at, const char* name = "Unit") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    NavSystem& nav() { return *engine.GetSystem<NavSystem>(); }

    // Constructed before SetUp runs, because the scene objects are created through static calls
    // that take no engine argument.
    Engine engine;
    GameObject* wall = nullptr;
    const glm::vec3 west{-10.0f, 0.0f, 0.0f};
    const glm::vec3 east{10.0f, 0.0f, 0.0f};
};

TEST_F(NavScene, ObjectFollowsItsAgentRoundTheWall) {
    NavMeshAgent* agent = Unit(west);
    // No frame has run yet, so the mesh has to be ready by the time this first request returns.
    // The build count at the end shows that the 900 steps after it add no second build.
    ASSERT_TRUE(agent->SetDestination(east));
    ASSERT_TRUE(agent->isOnNavMesh());
    bool throughWall = false;
    for (int i = 0; i < 60 * 15; ++i) {
        engine.Step();
        const glm::vec3 p = agent->transform()->position();
        // Gathered with |= so that one bad frame anywhere on the walk is remembered, while the
        // final position alone would not reveal a shortcut. The limits are the wall's own half
        // sizes, 1 m and 10 m, tested against the agent's centre.
        throughWall |= std::abs(p.x) < 1.0f && std::abs(p.z) < 10.0f;
        EXPECT_NEAR(p.y, 0.0f, 0.06f);
    }
    EXPECT_LT(Flat(agent->transform()->position(), east), 0.1f);
    EXPECT_FALSE(throughWall);
    EXPECT_GT(agent->transform()->forward().x, 0.5f) << "faces the way it last walked";
    EXPECT_EQ(nav().buildCount(), 1);
}

TEST_F(NavScene, RotationTurnsAtAngularSpeed) {
    NavMeshAgent* agent = Unit({-5.0f, 0.0f, 15.0f});
    agent->angularSpeed = 90.0f;
    agent->acceleration = 100.0f;  // at full speed at once, so the heading is the only thing that lags
    agent->SetDestination({-15.0f, 0.0f, 15.0f});  // due west, a quarter turn from the initial +Z
    // Half a second at 90 degrees per second should give a turn of 45 degrees, halfway from +Z to
    // -X.
    engine.RunSeconds(0.5);
    const glm::vec3 f = agent->transform()->forward();
    // With x negated the angle is 0 facing +Z and grows to 90 facing -X, so a heading of (-0.71,
    // 0, 0.71) reads as 45.
    const float turned = glm::degrees(std::atan2(-f.x, f.z));
    EXPECT_LE(turned, 45.0f + 2.0f);
    EXPECT_GE(turned, 45.0f - 4.0f);
    engine.RunSeconds(1.0);
    // After 1.5 s the rate would allow 135 degrees, so this also shows that the turn ends at the
    // walking direction and does not run past it. A forward x below -0.99 is within about 8
    // degrees of due west.
    EXPECT_LT(agent->transform()->forward().x, -0.99f);
}

TEST_F(NavScene, StopAndResumeKeepTheDestination) {
    NavMeshAgent* agent = Unit(west);
    agent->SetDestination(east);
    engine.RunSeconds(1.0);
    agent->isStopped = true;
    engine.RunSeconds(1.0);
    // Sampled a second after the stop, when the agent has had time to brake, so that the braking
    // distance does not count as drift.
    const glm::vec3 halted = agent->transform()->position();
    engine.RunSeconds(1.0);
    EXPECT_LT(glm::distance(agent->transform()->position(), halted), 1e-3f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    EXPECT_EQ(agent->destination(), east);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->SetDestination(east)) << "a repeated destination does not resume";
    engine.RunSeconds(0.5);
    EXPECT_LT(glm::distance(agent->transform()->position(), halted), 1e-3f);
    agent->isStopped = false;
    engine.RunSeconds(15.0);
    EXPECT_LT(Flat(agent->transform()->position(), east), 0.1f);
}

TEST_F(NavScene, StoppingDistanceHoldsAndRemainingDistanceReadsIt) {
    NavMeshAgent* agent = Unit({-15.0f, 0.0f, 15.0f});
    agent->stoppingDistance = 3.0f;
    // The line z = 15 passes clear of the wall, which ends at z = 10. The path is therefore
    // straight, and the remaining path length can be compared with the plain distance.
    const glm::vec3 target{15.0f, 0.0f, 15.0f};
    agent->SetDestination(target);
    engine.RunSeconds(1.0);
    EXPECT_NEAR(agent->remainingDistance(), Flat(agent->transform()->position(), target), 0.05f);
    engine.RunSeconds(14.0);
    const float d = Flat(agent->transform()->position(), target);
    EXPECT_LE(d, 3.05f);
    // The lower bound matters as much as the upper one: an agent that ignored the stopping
    // distance would end near 0 and still pass the check above.
    EXPECT_GE(d, 2.9f);
    EXPECT_LE(agent->remainingDistance(), 3.05f);
}

TEST_F(NavScene, AgentsOffTheMeshAreToldAndCanBeWarpedOn) {
    struct Case { const char* where; glm::vec3 at; };
    // The field ends at x = 20, the wall covers the origin, and the third point is over good
    // ground but 9 m up, so the height of the start counts as well as its place on the map.
    const Case cases[] = {{"beyond the field", {60.0f, 0.0f, 0.0f}}, {"inside the wall", {0.0f, 0.0f, 0.0f}},
                          {"high above", {-5.0f, 9.0f, 5.0f}}};
    for (const Case& c : cases) {
        NavMeshAgent* agent = Unit(c.at);
        EXPECT_FALSE(agent->isOnNavMesh()) << c.where;
        EXPECT_FALSE(agent->SetDestination(east)) << c.where;
        engine.Step();
        // Compared exactly, since an agent without a place on the mesh must not write any position
        // back to its object, not even a slightly snapped one.
        EXPECT_EQ(agent->transform()->position(), c.at) << c.where << ": the object is left alone";
        ASSERT_TRUE(agent->Warp(west)) << c.where;
        EXPECT_TRUE(agent->isOnNavMesh()) << c.where;
        EXPECT_LT(Flat(agent->transform()->position(), west), 1e-3f) << c.where;
        // The agent is removed and a frame is run before the next case, so the next warp to the
        // same spot finds it empty and the final agent count can reach 0.
        Object::Destroy(agent->gameObject());
        engine.Step();
    }
    EXPECT_EQ(nav().world().agentCount(), 0);
}

TEST_F(NavScene, MovingTheObjectByCodeMovesTheAgentOnToItsDestination) {
    NavMeshAgent* agent = Unit(west);
    agent->SetDestination(east);
    engine.RunSeconds(0.5);
    // The transform is written directly, without Warp. The component has to notice the jump, move
    // its agent there and keep the destination, whereas a warp in the navigation world drops it.
    agent->transform()->SetPosition({5.0f, 0.0f, 15.0f});  // past the wall, like a respawn
    engine.Step();
    // The tolerance of 0.2 m leaves room for the agent to start walking again within this same
    // frame.
    EXPECT_LT(Flat(agent->transform()->position(), {5.0f, 0.0f, 15.0f}), 0.2f);
    EXPECT_EQ(agent->destination(), east);
    // From (5, 15) to (10, 0) is about 15.8 m in a straight line, so the agent has to average some
    // 2.6 m/s to arrive in time.
    engine.RunSeconds(6.0);
    EXPECT_LT(Flat(agent->transform()->position(), east), 0.1f);
}

TEST_F(NavScene, DisablingTakesTheAgentOutOfTheCrowd) {
    NavMeshAgent* agent = Unit(west);
    agent->SetDestination(east);
    engine.RunSeconds(0.5);
    // Kept from before the component is disabled, since the check below is about this particular
    // agent and not whichever one the component holds later.
    const NavAgentId id = agent->agentId();
    agent->SetEnabled(false);
    EXPECT_FALSE(nav().world().IsAlive(id));
    const glm::vec3 left = agent->transform()->position();
    engine.RunSeconds(1.0);
    EXPECT_EQ(agent->transform()->position(), left);
    agent->SetEnabled(true);
    // Enabling puts a new agent where the object stands, without a frame having to run first. The
    // earlier destination is not carried over, so a caller has to set it again.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath()) << "the path went with the old agent";
    EXPECT_LT(Flat(agent->transform()->position(), left), 1e-3f);
}

TEST_F(NavScene, DestroyingAnObstacleOpensTheWay) {
    // The standard wall leaves gaps at both ends, so it is replaced by a barrier 45 m long on a
    // field 40 m wide, which can't be walked round.
    Object::Destroy(wall);
    GameObject* barrier = GameObject::Create("Barrier");  // the whole width of the field
    barrier->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    barrier->AddComponent<NavMeshObstacle>()->size = {2.0f, 2.0f, 45.0f};
    NavMeshAgent* agent = Unit(west);
    // Accepted although the far side can't be reached: the destination itself lies on the mesh,
    // and the agent walks as far as it can.
    ASSERT_TRUE(agent->SetDestination(east));
    engine.RunSeconds(8.0);
    EXPECT_LT(agent->transform()->position().x, -1.0f) << "stopped short of the barrier";
    // Only the increase is tested, so it does not matter how many builds the scene changes above
    // have caused.
    const int builds = nav().buildCount();
    Object::Destroy(barrier);
    engine.RunSeconds(8.0);
    EXPECT_EQ(nav().buildCount(), builds + 1);
    // SetDestination was not called again, so the agent must have kept its destination and found
    // the full path on the rebuilt mesh.
    EXPECT_LT(Flat(agent->transform()->position(), east), 0.1f);
}

TEST_F(NavScene, PausedClockHoldsAgents) {
    NavMeshAgent* agent = Unit(west);
    agent->SetDestination(east);
    engine.RunSeconds(0.5);
    const glm::vec3 at = agent->transform()->position();
    Time::SetTimeScale(0.0f);
    engine.RunSeconds(1.0);
    // Put back before the check, because the scale is set through a static call and not on this
    // fixture's engine.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(agent->transform()->position(), at);
}

TEST_F(NavScene, NavMeshQueriesAnswerFromTheSceneMesh) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-5.0f, 0.5f, 0.0f}, hit, 1.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.06f);
    // The nearest face of the wall is 1 m from the origin, beyond the 0.5 m search distance. The
    // result struct is the one used above, so the failed query has to clear its hit flag.
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, 0.5f));
    EXPECT_FALSE(hit.hit);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(west, east, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has two corners, its start and its end. A third one proves that the path
    // bends.
    EXPECT_GE(path.corners.size(), 3u);  // round an end of the wall
}

TEST(NavSceneLoad, SceneLoadBuildsTheMeshAndAgentsTakeTheirFields) {
    test::TempAssets assets;
    assets.Write("scenes/build.json", R"({"scenes": ["Field"]})");
    assets.Write("scenes/Field.json", R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "scale": [60, 1, 60], "components": [{"type": "NavMeshWalkable"}]},
      {"name": "Rock", "position": [0, 1, 0], "components": [{"type": "NavMeshObstacle", "size": [4, 2, 4]}]},
      {"name": "Tank", "position": [-20, 0, 0], "components": [
        {"type": "NavMeshAgent", "speed": 6, "radius": 2, "stoppingDistance": 1.5, "angularSpeed": 60,
         "isStopped": true}]}
    ]})");
    // Declared after the temporary assets, so the engine is destroyed first and its asset folder
    // is there for its whole life.
    Engine engine(EngineConfig{.assets = assets.root()});
    ASSERT_TRUE(engine.LoadSceneNow("Field"));
    auto* nav = engine.GetSystem<NavSystem>();
    // Checked before any agent is queried and before any frame is run, so this build belongs to
    // the scene load.
    EXPECT_EQ(nav->buildCount(), 1);
    auto* agent = GameObject::Find("Tank")->GetComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->speed, 6.0f);
    EXPECT_EQ(agent->params().radius, 2.0f);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(nav->buildCount(), 1) << "queries reuse the mesh";
}

TEST(NavSceneLoad, UnusableGroundIsReportedOnceAndAgentsStayOff) {
    Engine engine;
    LogCapture log;
    GameObject* ground = GameObject::Create("Ground");
    // Spans 5 m to each side of the origin, while the cover below spans 6 m and reaches 2 m up and
    // down. The ground is thus buried completely and no walkable surface is left.
    ground->AddComponent<NavMeshWalkable>()->size = {10.0f, 1.0f, 10.0f};
    GameObject* cover = GameObject::Create("Cover");
    cover->AddComponent<NavMeshObstacle>()->size = {12.0f, 4.0f, 12.0f};
    GameObject* unit = GameObject::Create("Unit");
    auto* agent = unit->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    engine.RunFrames(3);
    // Forces another attempt at a build that is bound to fail again. The warning must not be
    // repeated for it.
    ground->GetComponent<NavMeshWalkable>()->MarkDirty();
    engine.RunFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no navigation mesh"), 1);
    EXPECT_FALSE(agent->isOnNavMesh());

    Object::Destroy(ground);  // no markers left: a scene without navigation says nothing
    Object::Destroy(cover);
    engine.RunFrames(2);
    // Counts warnings of any text, so the one from before must still be the only one after the
    // markers are gone.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tv
