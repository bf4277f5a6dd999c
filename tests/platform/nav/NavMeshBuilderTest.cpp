/*
 * Tests the navigation mesh builder from two sides: directly, through the counts, bounds and
 * errors of its results, and through a NavWorld built from the same kind of input, where point
 * samples and paths reveal the mesh's shape. The inputs are plain boxes, walkable ones and
 * obstacles. Much of the file concerns equivalence: a mesh must not depend on the thread count,
 * and updating an existing mesh must give what a full build gives. The rest covers refused input
 * and settings out of range.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "NavTestScenes.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace tv {
namespace {

using navtest::Block;
using navtest::Ground;

/// A 200 x 200 m battlefield with rows of 2 x 2 m crates, like the generated obstacle rows.
NavBuildInput Battlefield() {
    NavBuildInput in;
    in.walkable.push_back(Ground(200.0f));
    // Makes 150 crates, 6 m apart along x and staggered in z by 0, 4 or 8 m, so that they don't
    // line up. Crate i = 4 of row 0 stands at x = -90 + 24 = -66 and z = -60 + 4 = -56. Crates are
    // stored row by row, which the tile update test relies on when it erases by index.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 30; ++i)
            in.obstacles.push_back(Block({-90.0f + i * 6.0f, 0.0f, -60.0f + row * 30.0f + (i % 3) * 4.0f},
                                         {2.0f, 2.0f, 2.0f}));
    return in;
}

TEST(NavMeshBuilder, BuildsATiledMeshOverABattlefield) {
    const NavBuildResult r = NavMeshBuilder::Build(Battlefield());
    ASSERT_TRUE(r.mesh) << r.error;
    EXPECT_GT(r.tileCount, 4);
    EXPECT_GT(r.polyCount, r.tileCount);
    // The bounds are those of the ground box, 100 m to each side, and are not drawn in by the
    // agent radius.
    EXPECT_NEAR(r.boundsMin.x, -100.0f, 1e-3f);
    EXPECT_NEAR(r.boundsMax.z, 100.0f, 1e-3f);
}

TEST(NavMeshBuilder, CarvesObstaclesWidenedByTheAgentRadius) {
    NavWorldSettings settings;
    // The wall's face at x = 1 moves out to x = 1.6 for agent centres, which puts 1.3 off the mesh
    // and 2.2 on it. The outer border moves in from 20 to 19.4, so 19 is still inside.
    settings.build.agentRadius = 0.6f;
    NavWorld world(settings);
    ASSERT_TRUE(world.Build(navtest::WallField())) << world.buildError();
    struct Case { glm::vec3 point; bool onMesh; };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, false},    // inside the wall
        {{1.3f, 0.0f, 5.0f}, false},    // within the agent radius of its face (x = 1)
        {{2.2f, 0.0f, 5.0f}, true},     // clear of it
        {{0.0f, 0.0f, 12.0f}, true},    // round its end
        {{-19.0f, 0.0f, -19.0f}, true}, // near the field's corner, inside the eroded border
    };
    for (const Case& c : cases) {
        // The search distance has to be small. The point at x = 1.3 is about 0.3 m from the carved
        // edge, and a wide search would find the mesh there and report a hit.
        const NavSample s = world.SamplePosition(c.point, 0.1f);
        EXPECT_EQ(s.hit, c.onMesh) << c.point.x << ", " << c.point.z;
    }
}

TEST(NavMeshBuilder, FollowsRotatedAndRaisedGround) {
    NavBuildInput in;
    // Turned by 45 degrees, the square's corners lie on the axes, 14.1 m out. The point (12, 0) is
    // now inside, though the unturned square ends at 10. The point (9, 9) is now about 2.7 m
    // outside, well past the search distance.
    NavBox turned = Ground(20.0f);
    turned.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    in.walkable.push_back(turned);
    in.walkable.push_back({{40.0f, 2.5f, 0.0f}, {10.0f, 1.0f, 10.0f}});  // a platform with its top at y = 3
    NavWorld world;
    ASSERT_TRUE(world.Build(in)) << world.buildError();
    EXPECT_FALSE(world.SamplePosition({9.0f, 0.0f, 9.0f}, 0.5f).hit);  // corner of the unturned square
    EXPECT_TRUE(world.SamplePosition({12.0f, 0.0f, 0.0f}, 0.5f).hit); // tip of the turned one
    const NavSample top = world.SamplePosition({40.0f, 3.5f, 0.0f}, 1.0f);
    ASSERT_TRUE(top.hit);
    EXPECT_NEAR(top.position.y, 3.0f, 0.25f);
}

TEST(NavMeshBuilder, GivesTheSameMeshForAnyThreadCount) {
    std::vector<glm::vec3> paths[2];
    int polys[2];
    for (int i = 0; i < 2; ++i) {
        NavWorldSettings settings;
        settings.build.threads = i == 0 ? 1 : 8;
        NavWorld world(settings);
        ASSERT_TRUE(world.Build(Battlefield()));
        polys[i] = world.polyCount();
        EXPECT_EQ(world.CalculatePath({-95, 0, -95}, {95, 0, 95}, paths[i]), NavPathStatus::Complete);
    }
    EXPECT_EQ(polys[0], polys[1]);
    // Fatal on purpose, because the loop below indexes both paths by the length of the first. The
    // corners are compared without tolerance, so the result may not depend on the order in which
    // threads finish their work.
    ASSERT_EQ(paths[0].size(), paths[1].size());
    for (size_t i = 0; i < paths[0].size(); ++i) EXPECT_EQ(paths[0][i], paths[1][i]);
}

TEST(NavMeshBuilder, TileUpdateMatchesAFullBuild) {
    const NavBuildInput before = Battlefield();
    NavBuildInput after = before;
    // Indices 10 to 19 all fall in the first row, at x from -30 to 24, while the new wall stands
    // at the centre of the field. The update therefore has to deal with removed and added
    // obstacles in separate places.
    after.obstacles.erase(after.obstacles.begin() + 10, after.obstacles.begin() + 20);  // crates broken
    after.obstacles.push_back(Block({0.0f, 0.0f, 0.0f}, {30.0f, 2.0f, 3.0f}));         // a new wall
    NavBuildResult updated = NavMeshBuilder::Build(before);
    ASSERT_TRUE(updated.mesh);
    NavBuildResult counts;
    // The mesh is changed in place and the totals go to a separate result. They cover the whole
    // mesh and not just the changed part, which is why they can be compared with a full build.
    ASSERT_TRUE(NavMeshBuilder::Update(*updated.mesh, before, after, {}, counts));
    const NavBuildResult full = NavMeshBuilder::Build(after);
    EXPECT_EQ(counts.polyCount, full.polyCount);
    EXPECT_EQ(counts.tileCount, full.tileCount);

    NavWorld a, b;  // the same answers from the updated mesh as from the fresh one
    // World a goes through the old input first and b sees only the new one, so anything left over
    // from the earlier mesh would show as a difference.
    ASSERT_TRUE(a.Build(before));
    ASSERT_TRUE(a.Build(after));
    ASSERT_TRUE(b.Build(after));
    EXPECT_EQ(a.polyCount(), full.polyCount);
    // The first pair lies on opposite sides of the new wall, so its path has to bend round it.
    const glm::vec3 ends[][2] = {{{0, 0, -20}, {0, 0, 20}}, {{-95, 0, -95}, {95, 0, 95}}, {{-60, 0, -60}, {-30, 0, 40}}};
    for (const auto& e : ends) {
        std::vector<glm::vec3> pa, pb;
        EXPECT_EQ(a.CalculatePath(e[0], e[1], pa), b.CalculatePath(e[0], e[1], pb));
        EXPECT_EQ(pa, pb);
    }
    EXPECT_FALSE(a.SamplePosition({0.0f, 0.0f, 0.0f}, 0.3f).hit);  // inside the new wall
}

TEST(NavMeshBuilder, TileUpdateRefusesChangedGround) {
    const NavBuildInput before = Battlefield();
    NavBuildInput after = before;
    // An update accepts changes to obstacles alone. When the ground differs it returns false, and
    // the caller has to make a full build.
    after.walkable[0].size.x += 10.0f;
    NavBuildResult built = NavMeshBuilder::Build(before);
    ASSERT_TRUE(built.mesh);
    NavBuildResult counts;
    EXPECT_FALSE(NavMeshBuilder::Update(*built.mesh, before, after, {}, counts));
}

TEST(NavMeshBuilder, RejectsInputWithNothingWalkable) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavBuildInput empty;
    NavBuildInput nanGround;
    // A position that is not a number must be rejected as input and not find its way into the
    // bounds or the tile grid.
    nanGround.walkable.push_back({{nan, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f}});
    NavBuildInput covered;
    covered.walkable.push_back(Ground(10.0f));
    covered.obstacles.push_back(Block({0.0f, 0.0f, 0.0f}, {12.0f, 2.0f, 12.0f}));
    NavBuildInput wall;  // a vertical slab: no face an agent can stand on
    wall.walkable.push_back({{0.0f, 5.0f, 0.0f}, {10.0f, 10.0f, 0.0f}});
    for (const NavBuildInput* in : {&empty, &nanGround, &covered, &wall}) {
        const NavBuildResult r = NavMeshBuilder::Build(*in);
        EXPECT_FALSE(r.mesh);
        // A missing mesh comes with a message, so callers can report the reason without working it
        // out themselves.
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(NavMeshBuilder, ClampsUnusableSettings) {
    NavBuildSettings bad;
    // NaN makes every ordered comparison false, so a plain range check may let it through. It is
    // replaced by the default, while the other two values are moved to their lower limits, 0 and
    // 16.
    bad.cellSize = std::numeric_limits<float>::quiet_NaN();
    bad.agentRadius = -3.0f;
    bad.tileSize = 1;
    const NavBuildSettings s = bad.Clamped();
    EXPECT_EQ(s.cellSize, NavBuildSettings{}.cellSize);
    EXPECT_EQ(s.agentRadius, 0.0f);
    EXPECT_EQ(s.tileSize, 16);
    NavBuildInput in;
    in.walkable.push_back(Ground(20.0f));
    // The raw settings are passed here, not the clamped copy, so Build has to do the clamping
    // itself.
    EXPECT_TRUE(NavMeshBuilder::Build(in, bad).mesh);
}

}  // namespace
}  // namespace tv
