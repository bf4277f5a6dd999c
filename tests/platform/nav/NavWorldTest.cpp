/*
 * Exercises the navigation world on its own, without an engine or scene objects. Tests create
 * agents, hold them by id, give them destinations and advance time in fixed ticks of 1/60 s, then
 * read back position, velocity and path state. Most start from a fixture whose 40 m field is split
 * by a wall, so that the route from west to east has to bend. Setting a destination and following
 * it are separate steps: a path may still be pending until the next tick. Ids must stay valid
 * through rebuilds and growth, and stay dead once destroyed.
 */
#include "platform/nav/NavWorld.h"

#include "NavTestScenes.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

namespace tv {
namespace {

using navtest::FlatDistance;
using navtest::RunFor;
using navtest::RunUntil;

/// The wall field with a world already built on it.
class WallFieldTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a world that
    // has no mesh.
    void SetUp() override { ASSERT_TRUE(world.Build(navtest::WallField())) << world.buildError(); }

    NavAgentId Agent(glm::vec3 at, NavAgentParams params = {}) { return world.CreateAgent(at, params); }

    NavWorld world;
    const glm::vec3 west{-10.0f, 0.0f, 0.0f};
    const glm::vec3 east{10.0f, 0.0f, 0.0f};
};

TEST_F(WallFieldTest, AgentWalksRoundTheWallToItsDestination) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.isOnNavMesh(id));
    ASSERT_TRUE(world.SetDestination(id, east));
    world.Tick(navtest::kDt);
    ASSERT_TRUE(world.hasPath(id));
    // Passing the wall's corners at (-1, 10) and (1, 10) takes 13.45 + 2 + 13.45 = 28.9 m, and the
    // clearance for the agent's radius adds a little more.
    EXPECT_GT(world.remainingDistance(id), 28.0f);  // round an end of the wall, not 20 straight through it
    bool crossedThroughWall = false;
    const bool arrived = RunUntil(world, 20.0f, [&] {
        const glm::vec3 p = world.position(id);
        crossedThroughWall |= std::abs(p.x) < 0.5f && std::abs(p.z) < 10.0f;
        // Asking for low speed as well as a short distance means the agent has come to rest, and
        // was not merely passing the destination.
        return FlatDistance(p, east) < 0.1f && glm::length(world.velocity(id)) < 0.01f;
    });
    EXPECT_TRUE(arrived) << "ended at " << world.position(id).x << ", " << world.position(id).z;
    EXPECT_FALSE(crossedThroughWall);
    EXPECT_LT(world.remainingDistance(id), 0.1f);
}

TEST_F(WallFieldTest, StopHaltsTheAgentAndResumeFollowsTheSamePath) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.SetDestination(id, east));
    RunFor(world, 1.0f);
    world.SetStopped(id, true);
    RunFor(world, 1.0f);  // time to brake
    const glm::vec3 halted = world.position(id);
    const float remaining = world.remainingDistance(id);
    RunFor(world, 1.0f);
    EXPECT_TRUE(world.isStopped(id));
    EXPECT_LT(glm::length(world.velocity(id)), 1e-3f);
    EXPECT_LT(glm::distance(world.position(id), halted), 1e-3f);
    EXPECT_TRUE(world.hasPath(id));
    EXPECT_EQ(world.destination(id), east);
    // The halted agent's remaining distance stays fixed along with its position. The path is kept
    // during the stop, which lets the agent go on without a new search.
    EXPECT_NEAR(world.remainingDistance(id), remaining, 1e-3f);

    world.SetStopped(id, false);
    EXPECT_FALSE(world.pathPending(id));  // resuming needs no new search
    EXPECT_TRUE(RunUntil(world, 20.0f, [&] { return FlatDistance(world.position(id), east) < 0.1f; }));
}

TEST_F(WallFieldTest, StoppingDistanceHolds) {
    struct Case { float stoppingDistance; bool autoBraking; };
    // The last two cases differ in braking alone, which separates its effect from that of the
    // distance.
    const Case cases[] = {{0.0f, true}, {1.5f, true}, {4.0f, true}, {4.0f, false}};
    for (const Case& c : cases) {
        NavAgentParams params;
        params.stoppingDistance = c.stoppingDistance;
        params.autoBraking = c.autoBraking;
        const glm::vec3 start{-15.0f, 0.0f, 15.0f}, target{15.0f, 0.0f, 15.0f};  // a clear line north of the wall
        const NavAgentId id = Agent(start, params);
        ASSERT_TRUE(world.SetDestination(id, target));
        RunFor(world, 15.0f);
        const float d = FlatDistance(world.position(id), target);
        // Braking at the configured rate: at most one frame's travel inside the stopping distance; without
        // braking, the halt takes v^2 / 2a = 0.77 m at the default speed and acceleration.
        const float overshoot = c.autoBraking ? 0.1f : 0.85f;
        // Without braking, a stopping distance of 4 m allows a halt between 3.15 and 4.05 m from
        // the target. For a stopping distance of 0 the lower bound below is negative, so this
        // upper one decides.
        EXPECT_LE(d, c.stoppingDistance + 0.05f) << c.stoppingDistance;
        EXPECT_GE(d, c.stoppingDistance - overshoot) << c.stoppingDistance;
        EXPECT_LT(glm::length(world.velocity(id)), 0.01f);
        // Halting within the stopping distance does not use up the path, so code that waits for
        // arrival should not wait for the path to vanish.
        EXPECT_TRUE(world.hasPath(id));
        // Every case uses the same start and target, so an agent left behind would stand in the
        // next one's way.
        world.DestroyAgent(id);
    }
}

TEST_F(WallFieldTest, DetectsAgentsOffTheMesh) {
    struct Case { const char* where; glm::vec3 at; bool onMesh; };
    // Height has a tolerance: 1 m above the ground still counts as on the mesh, 10 m does not.
    const Case cases[] = {
        {"on the ground", {-5.0f, 0.0f, 5.0f}, true},
        {"slightly above it", {-5.0f, 1.0f, 5.0f}, true},
        {"inside the wall", {0.0f, 0.0f, 0.0f}, false},
        {"high above the ground", {-5.0f, 10.0f, 5.0f}, false},
        {"beyond the field", {60.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        const NavAgentId id = Agent(c.at);
        EXPECT_EQ(world.isOnNavMesh(id), c.onMesh) << c.where;
        EXPECT_EQ(world.SetDestination(id, east), c.onMesh) << c.where;
        if (!c.onMesh) {
            EXPECT_EQ(world.position(id), c.at) << c.where;  // left where it was put
            // Warp works for an agent that is off the mesh, and is the way to bring it back on. No
            // tick runs in this test, so agents gathered at the same spot don't push each other
            // away from it.
            ASSERT_TRUE(world.Warp(id, west)) << c.where;
            EXPECT_TRUE(world.isOnNavMesh(id)) << c.where;
            EXPECT_LT(FlatDistance(world.position(id), west), 1e-3f) << c.where;
        }
    }
    // The agent itself is well placed here. The request fails because of the target, 80 m past the
    // edge of the field at z = 20.
    EXPECT_FALSE(world.SetDestination(Agent(west), {0.0f, 0.0f, 100.0f}));  // no mesh near the target
}

TEST_F(WallFieldTest, WarpMovesTheAgentAndDropsItsPath) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.SetDestination(id, east));
    RunFor(world, 0.5f);
    EXPECT_FALSE(world.Warp(id, {0.0f, 0.0f, 0.0f}));  // into the wall: refused, nothing changes
    EXPECT_TRUE(world.hasDestination(id));
    // A warp that succeeds drops the destination and sets the velocity to zero, while the refused
    // one above left the destination alone.
    ASSERT_TRUE(world.Warp(id, {5.0f, 0.0f, 15.0f}));
    EXPECT_LT(FlatDistance(world.position(id), {5.0f, 0.0f, 15.0f}), 1e-3f);
    EXPECT_FALSE(world.hasDestination(id));
    EXPECT_EQ(world.velocity(id), glm::vec3(0.0f));
    // Time passes so that leftover speed or a forgotten path would show as movement.
    RunFor(world, 1.0f);
    EXPECT_LT(FlatDistance(world.position(id), {5.0f, 0.0f, 15.0f}), 1e-3f);
}

TEST_F(WallFieldTest, RepeatingTheDestinationMakesNoNewSearch) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.SetDestination(id, east));
    EXPECT_TRUE(world.pathPending(id));
    world.Tick(navtest::kDt);
    ASSERT_TRUE(world.hasPath(id));
    EXPECT_TRUE(world.SetDestination(id, east));
    EXPECT_FALSE(world.pathPending(id));
    // A target 1 m away from the current one is a real change and starts a search, unlike the
    // identical target just before.
    EXPECT_TRUE(world.SetDestination(id, east + glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(world.pathPending(id));
}

TEST_F(WallFieldTest, ADestinationMovedEveryTickCostsAQueuedBoundedReplan) {
    // Twenty agents chase targets that move every tick (tanks following a running unit): the searches stay
    // within the per-tick budget, every agent keeps going meanwhile, and once the targets stop each is
    // searched for its latest target within a few ticks.
    std::vector<NavAgentId> ids;
    for (int i = 0; i < 20; ++i) {
        // The agents start in a line along x = -10, 1 m apart, with z from -9 to 10. Each gets a
        // target in the matching place on the east side once the loop below starts.
        ids.push_back(Agent(west + glm::vec3(0.0f, 0.0f, -9.0f + i)));
        ASSERT_TRUE(world.SetDestination(ids.back(), east));
    }
    world.Tick(navtest::kDt);
    // Read after the first tick, so that the searches for the initial destinations are left out of
    // the count.
    const std::uint64_t before = world.pathSearches();
    const int ticks = 120;
    for (int t = 0; t < ticks; ++t) {
        // Each target moves by 1 cm per tick, so every call is a change and none can be skipped as
        // a repeat. That asks for 20 searches per tick and puts pressure on the budget.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(world.SetDestination(ids[i], east + glm::vec3(0.0f, 0.0f, -9.0f + i + 0.01f * t)));
        world.Tick(navtest::kDt);
    }
    const std::uint64_t searches = world.pathSearches() - before;
    EXPECT_LE(searches, static_cast<std::uint64_t>(ticks * world.settings().maxReplansPerTick));
    EXPECT_GT(searches, 20u);  // every agent was served again while its target moved
    // Waiting for a new search must not stop an agent. It keeps walking on the path it has until
    // the new one is ready.
    for (NavAgentId id : ids) EXPECT_GT(glm::length(world.velocity(id)), 0.5f);
    const glm::vec3 last = world.destination(ids[7]);
    // The destination reads back as the latest target even if the path in use was searched for an
    // older one: -9 + 7 + 1.19 = -0.81.
    EXPECT_FLOAT_EQ(last.z, -9.0f + 7 + 0.01f * (ticks - 1));
    // About a dozen ticks with the targets at rest are enough to empty the queue.
    RunFor(world, 0.2f);
    EXPECT_EQ(world.replansWaiting(), 0);
    for (NavAgentId id : ids) EXPECT_FALSE(world.pathPending(id));
}

TEST_F(WallFieldTest, AChangeLongAfterTheLastSearchIsSearchedAtOnce) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.SetDestination(id, east));
    RunFor(world, 1.0f);
    const std::uint64_t before = world.pathSearches();
    ASSERT_TRUE(world.SetDestination(id, east + glm::vec3(0.0f, 0.0f, 2.0f)));
    // The counter has risen without a tick, so the search was made inside the call. An agent that
    // has not searched for a while does not have to queue.
    EXPECT_EQ(world.pathSearches(), before + 1);
    EXPECT_EQ(world.replansWaiting(), 0);
    ASSERT_TRUE(world.SetDestination(id, east + glm::vec3(0.0f, 0.0f, 3.0f)));  // again at once: it waits
    EXPECT_EQ(world.replansWaiting(), 1);
    world.Tick(navtest::kDt);
    EXPECT_EQ(world.replansWaiting(), 0);
    // The second change cost one search, made by the tick and not by the call.
    EXPECT_EQ(world.pathSearches(), before + 2);
}

TEST_F(WallFieldTest, AgentsPassingHeadOnKeepApart) {
    NavAgentParams params;
    params.radius = 0.6f;
    // Each agent's goal is the other's start, so they meet head on along the open line z = 15.
    // Without avoidance they would pass through the same point.
    const glm::vec3 a0{-12.0f, 0.0f, 15.0f}, b0{12.0f, 0.0f, 15.0f};
    const NavAgentId a = Agent(a0, params), b = Agent(b0, params);
    world.SetDestination(a, b0);
    world.SetDestination(b, a0);
    // Starts far above any real distance, so the first tick replaces it.
    float closest = 1e9f;
    RunUntil(world, 20.0f, [&] {
        closest = std::min(closest, FlatDistance(world.position(a), world.position(b)));
        return FlatDistance(world.position(a), b0) < 0.2f && FlatDistance(world.position(b), a0) < 0.2f;
    });
    // Two radii of 0.6 m touch at 1.2 m. The factor lets them overlap by a tenth, so the smallest
    // distance allowed is 1.08 m.
    EXPECT_GT(closest, 2.0f * params.radius * 0.9f);
    EXPECT_LT(FlatDistance(world.position(a), b0), 0.2f);
    EXPECT_LT(FlatDistance(world.position(b), a0), 0.2f);
}

TEST_F(WallFieldTest, AgentsStandingInTheWayAreWalkedAroundAndKeptApart) {
    // Three ways of standing still that leave an agent in different states: halted with a path to
    // follow, already at its destination, or never given one. The walker has to get round the
    // agent in each of them.
    enum class Standing { Stopped, Arrived, WithoutDestination };
    struct Case { Standing standing; float standerRadius; };
    const Case cases[] = {{Standing::Stopped, 0.5f},
                          {Standing::Arrived, 0.5f},
                          {Standing::WithoutDestination, 0.5f},
                          {Standing::Arrived, 1.2f}};
    const glm::vec3 from{-12.0f, 0.0f, 15.0f}, to{12.0f, 0.0f, 15.0f}, middle{0.0f, 0.0f, 15.0f};
    for (const Case& c : cases) {
        // Labels failures with the index of the case. The subtraction works because c is a
        // reference into the array. With a copy it would be meaningless.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        NavAgentParams small, wide;
        small.radius = 0.4f;
        wide.radius = c.standerRadius;
        const NavAgentId walker = Agent(from, small), stander = Agent(middle, wide);
        if (c.standing == Standing::Stopped) {
            // The destination is given first so that the agent has somewhere to go, and the stop
            // then holds it in place.
            world.SetDestination(stander, {0.0f, 0.0f, -15.0f});
            world.SetStopped(stander, true);
        } else if (c.standing == Standing::Arrived) {
            world.SetDestination(stander, middle);
        }
        world.SetDestination(walker, to);
        float closest = 1e9f;
        const bool arrived = RunUntil(world, 20.0f, [&] {
            closest = std::min(closest, FlatDistance(world.position(walker), world.position(stander)));
            return FlatDistance(world.position(walker), to) < 0.2f;
        });
        EXPECT_TRUE(arrived);
        // Uses the sum of both radii, since they differ: 0.4 + 0.5 allows no less than 0.81 m, and
        // the wide agent with 0.4 + 1.2 no less than 1.44 m.
        EXPECT_GT(closest, (small.radius + wide.radius) * 0.9f);
        EXPECT_LT(FlatDistance(world.position(stander), middle), 2.0f);  // nudged at most, never carried off
        // Both are removed because the next case places its agents at the same two points.
        world.DestroyAgent(walker);
        world.DestroyAgent(stander);
    }
}

TEST_F(WallFieldTest, IdsOfDestroyedAgentsStayGone) {
    const NavAgentId first = Agent(west);
    world.DestroyAgent(first);
    const NavAgentId second = Agent(east);  // takes the freed slot
    // The index is reused, so an id has to carry more than its index for the old and the new agent
    // to be told apart.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_TRUE(world.IsAlive(second));
    EXPECT_FALSE(world.SetDestination(first, west));
    // A stale id reads as the origin. It must not give the position of the agent that now has the
    // slot, which stands at x = 10.
    EXPECT_EQ(world.position(first), glm::vec3(0.0f));
    world.DestroyAgent(first);  // a second destroy through the stale id leaves the new agent alone
    EXPECT_TRUE(world.IsAlive(second));
    EXPECT_EQ(world.agentCount(), 1);
    // An id made by default refers to no agent, so it can serve as an empty value.
    EXPECT_FALSE(world.IsAlive(NavAgentId{}));
}

TEST_F(WallFieldTest, RebuildKeepsAgentsAndTheirDestinations) {
    const NavAgentId id = Agent(west);
    ASSERT_TRUE(world.SetDestination(id, east));
    RunFor(world, 0.5f);
    NavBuildInput changed = navtest::WallField();
    // The block covers z from 10 to 18 and joins the end of the wall, so the direct way round that
    // end is gone.
    changed.obstacles.push_back(navtest::Block({0.0f, 0.0f, 14.0f}, {2.0f, 2.0f, 8.0f}));  // closes the north gap
    ASSERT_TRUE(world.Build(changed));
    EXPECT_TRUE(world.isOnNavMesh(id));
    // The rebuild leaves the id and destination as they were. The caller does not set the target
    // again, and the walk below has to succeed on the new mesh.
    EXPECT_TRUE(world.hasDestination(id));
    bool wentNorth = false;
    EXPECT_TRUE(RunUntil(world, 25.0f, [&] {
        // Watches the place just past the wall's north end, in line with the wall, where a path
        // from the old mesh would have led.
        wentNorth |= world.position(id).z > 10.5f && std::abs(world.position(id).x) < 1.0f;
        return FlatDistance(world.position(id), east) < 0.1f;
    }));
    EXPECT_FALSE(wentNorth);
}

TEST_F(WallFieldTest, AgentOnGroundThatGetsCarvedMovesToItsEdge) {
    const NavAgentId id = Agent({-10.0f, 0.0f, 15.0f});
    NavBuildInput changed = navtest::WallField();
    changed.obstacles.push_back(navtest::Block({-10.0f, 0.0f, 15.0f}, {2.0f, 2.0f, 2.0f}));  // a crate lands on it
    ASSERT_TRUE(world.Build(changed));
    world.Tick(navtest::kDt);
    EXPECT_TRUE(world.isOnNavMesh(id));
    const glm::vec3 p = world.position(id);
    // Takes the larger of the two axis distances, which suits a square crate: leaving by one side
    // is enough. The crate reaches 1 m from its centre, and the other 0.4 m is clearance. An agent
    // moved to x = -8.5 would give 1.5 and pass.
    EXPECT_GE(std::max(std::abs(p.x + 10.0f), std::abs(p.z - 15.0f)), 1.4f);  // outside the crate and its margin
}

TEST_F(WallFieldTest, AgentsMadeBeforeTheMeshArePlacedByTheBuild) {
    NavWorld fresh;
    // Creating an agent needs no mesh. Until there is one, the agent exists but is off the mesh,
    // and destinations are refused.
    const NavAgentId id = fresh.CreateAgent(west);
    EXPECT_FALSE(fresh.isOnNavMesh(id));
    EXPECT_FALSE(fresh.SetDestination(id, east));
    ASSERT_TRUE(fresh.Build(navtest::WallField()));
    EXPECT_TRUE(fresh.isOnNavMesh(id));
    // Clearing takes the agent off the mesh but does not destroy it, and its position can still be
    // read.
    fresh.ClearMesh();
    EXPECT_FALSE(fresh.isOnNavMesh(id));
    EXPECT_LT(FlatDistance(fresh.position(id), west), 1e-3f);
}

TEST(NavWorld, CrowdGrowsPastItsInitialCapacity) {
    NavWorldSettings settings;
    // Far below the 600 agents created, so the crowd has to grow while earlier agents already have
    // destinations that must survive.
    settings.initialCapacity = 64;
    NavWorld world(settings);
    NavBuildInput in;
    in.walkable.push_back(navtest::Ground(100.0f));
    ASSERT_TRUE(world.Build(in));
    std::vector<NavAgentId> ids;
    for (int i = 0; i < 600; ++i) {
        // Fills rows of 30 agents, 1.5 m apart. Agent 31 is the second of the second row, at x =
        // -43.5 and z = -43.5. The last column's target is at x = 38.5, still within the 50 m half
        // width of the ground.
        const glm::vec3 at{-45.0f + (i % 30) * 1.5f, 0.0f, -45.0f + (i / 30) * 1.5f};
        ids.push_back(world.CreateAgent(at));
        ASSERT_TRUE(world.SetDestination(ids.back(), at + glm::vec3(40.0f, 0.0f, 0.0f)));
    }
    EXPECT_GE(world.crowdCapacity(), 600);
    RunFor(world, 1.0f);
    for (const NavAgentId id : ids) {
        ASSERT_TRUE(world.isOnNavMesh(id));
        EXPECT_TRUE(world.hasDestination(id));
    }
    // The first agent started at x = -45, so it has walked more than a metre.
    EXPECT_GT(world.position(ids.front()).x, -44.0f);  // the first agents kept their destinations through growth
}

TEST(NavWorld, AgentHeightFollowsARamp) {
    NavBuildInput in;
    in.walkable.push_back({{-10.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 10.0f}});  // ground, top y = 0, x in [-20, 0]
    const float slope = std::atan2(3.0f, 12.0f);  // rises 3 m over 12 m
    // The box has to be as long as the slope itself, 12 / cos(14 degrees) = 12.4 m, to cover 12 m
    // along x. Its centre is first set to the middle of the rise, (6, 1.5).
    NavBox ramp{{6.0f, 1.5f, 0.0f}, {12.0f / std::cos(slope), 0.2f, 10.0f},
                glm::angleAxis(slope, glm::vec3(0.0f, 0.0f, 1.0f))};
    // Lowers the box along its own up direction by half its thickness of 0.2 m. Without this the
    // top face would lie too high to meet the ground and the platform evenly.
    ramp.center -= ramp.rotation * glm::vec3(0.0f, 0.1f, 0.0f);  // top face through (0, 0) and (12, 3)
    in.walkable.push_back(ramp);
    in.walkable.push_back({{17.0f, 2.5f, 0.0f}, {10.0f, 1.0f, 10.0f}});  // platform, top y = 3
    NavWorld world;
    ASSERT_TRUE(world.Build(in)) << world.buildError();
    const NavAgentId id = world.CreateAgent({-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.SetDestination(id, {18.0f, 3.0f, 0.0f}));
    // Guards the height check inside the callback, which would never run if the agent didn't cross
    // the ramp.
    bool sawMidRamp = false;
    RunUntil(world, 15.0f, [&] {
        const glm::vec3 p = world.position(id);
        if (p.x > 5.0f && p.x < 7.0f) {
            sawMidRamp = true;
            // The ramp rises 3 m over 12 m, a quarter of a metre per metre, so the agent should be
            // at y = 1.5 when x = 6.
            EXPECT_NEAR(p.y, p.x * 0.25f, 0.3f);
        }
        // Never ends the run early, so the agent has the full 15 s to reach the platform.
        return false;
    });
    EXPECT_TRUE(sawMidRamp);
    EXPECT_NEAR(world.position(id).x, 18.0f, 0.1f);
    EXPECT_NEAR(world.position(id).y, 3.0f, 0.2f);
}

TEST(NavWorld, SameCallsGiveIdenticalPositions) {
    // Builds a new world on each call, so the two runs share nothing but the order of their calls.
    auto run = [] {
        NavWorld world;
        NavBuildInput in = navtest::WallField();
        world.Build(in);
        std::vector<NavAgentId> ids;
        for (int i = 0; i < 40; ++i) {
            // Starts are laid out in fives and targets in sevens, so the routes cross and the
            // agents must avoid one another. That brings the crowd steering into the comparison as
            // well as the path search.
            ids.push_back(world.CreateAgent({-15.0f + (i % 5), 0.0f, -8.0f + (i / 5) * 2.0f}));
            world.SetDestination(ids.back(), {15.0f - (i % 7), 0.0f, 8.0f - (i / 7) * 2.0f});
        }
        RunFor(world, 5.0f);
        std::vector<glm::vec3> out;
        for (const NavAgentId id : ids) out.push_back(world.position(id));
        return out;
    };
    // Exact equality of all 40 positions. Any dependence on memory addresses or real time could
    // break it.
    EXPECT_EQ(run(), run());
}

TEST(NavWorld, CalculatePathReportsPartialAndInvalidPaths) {
    NavBuildInput in;
    in.walkable.push_back(navtest::Ground(20.0f));
    // Covers x from 40 to 60, while the first ground ends at x = 10, which leaves a gap of 30 m.
    in.walkable.push_back({{50.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}});  // an island out of reach
    NavWorld world;
    ASSERT_TRUE(world.Build(in));
    std::vector<glm::vec3> corners;
    EXPECT_EQ(world.CalculatePath({-5, 0, 0}, {5, 0, 5}, corners), NavPathStatus::Complete);
    // With nothing in between, the path is its start and its end. The check is fatal if the count
    // differs.
    ASSERT_EQ(corners.size(), 2u);
    // The target is on the mesh but can't be reached, so the result is a path that ends short of
    // it, with corners that can still be followed.
    EXPECT_EQ(world.CalculatePath({-5, 0, 0}, {50, 0, 0}, corners), NavPathStatus::Partial);
    EXPECT_FALSE(corners.empty());
    // Here the target has no mesh near it at all, so there is nothing to search for. The vector
    // still holds the partial path from before, and the call has to empty it.
    EXPECT_EQ(world.CalculatePath({-5, 0, 0}, {0, 0, 200}, corners), NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
}

}  // namespace
}  // namespace tv
