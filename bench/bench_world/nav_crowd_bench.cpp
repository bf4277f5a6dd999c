// Navigation benchmarks: a crowd crossing a battlefield through our agent layer and straight on DetourCrowd,
// and navmesh builds of battlefield sizes.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshWalkable.h"
#include "platform/nav/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace tv {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kTurnDistance = 2.0f;  // an agent this close to its goal heads back to the other side
// Both crowd benchmarks run the same 40 s of the crossing (out, back and part of the way out again), so that
// their figures compare the same work whatever iteration count the library would pick.
constexpr int kTicks = 2400;

/// `size` x `size` m of ground with 2 x 2 x 2 m crates scattered over its middle (a fixed pseudo-random layout).
NavBuildInput Field(float size, int crates) {
    NavBuildInput in;
    in.walkable.push_back({{0.0f, -0.5f, 0.0f}, {size, 1.0f, size}});
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < crates; ++i) {
        const float x = (next() - 0.5f) * size * 0.6f, z = (next() - 0.5f) * size * 0.9f;
        in.obstacles.push_back({{x, 1.0f, z}, {2.0f, 2.0f, 2.0f}});
    }
    return in;
}

/// Start and goal of each agent of the crossing: a block on the west edge heading for its mirror in the east.
struct Crossing {
    std::vector<glm::vec3> west, east;
    explicit Crossing(int agents) {
        for (int i = 0; i < agents; ++i) {
            const glm::vec3 p{-46.0f + (i % 10) * 1.2f, 0.0f, -(agents / 20) * 0.6f + (i / 10) * 1.2f};
            west.push_back(p);
            east.push_back({-p.x, 0.0f, p.z});
        }
    }
};

bool Near(const float* p, glm::vec3 goal) {
    const float dx = p[0] - goal.x, dz = p[2] - goal.z;
    return dx * dx + dz * dz < kTurnDistance * kTurnDistance;
}

void BM_CrowdTick(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    NavWorld world;
    if (!world.Build(Field(100.0f, 60))) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    const Crossing crossing(agents);
    std::vector<NavAgentId> ids;
    std::vector<bool> eastbound(agents, true);
    for (int i = 0; i < agents; ++i) {
        ids.push_back(world.CreateAgent(crossing.west[i]));
        world.SetDestination(ids[i], crossing.east[i]);
    }
    for (auto _ : state) {
        world.Tick(kDt);
        for (int i = 0; i < agents; ++i) {
            const glm::vec3 goal = eastbound[i] ? crossing.east[i] : crossing.west[i];
            const glm::vec3 p = world.position(ids[i]);
            if (!Near(&p.x, goal)) continue;
            eastbound[i] = !eastbound[i];
            world.SetDestination(ids[i], eastbound[i] ? crossing.east[i] : crossing.west[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * agents);
}
BENCHMARK(BM_CrowdTick)->Arg(200)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

/// The same crossing with the same mesh, agent settings and avoidance presets, driven on dtCrowd directly.
void BM_BareDetourCrowdTick(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    NavBuildResult built = NavMeshBuilder::Build(Field(100.0f, 60));
    if (!built.mesh) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(512, 1.5f, built.mesh.get());
    const unsigned char presets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(i);
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i][0];
        p.adaptiveRings = presets[i][1];
        p.adaptiveDepth = presets[i][2];
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2.0f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 3.5f;
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 1;

    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const dtQueryFilter* filter = crowd->getFilter(0);
    const float placeExtents[3] = {1.0f, 2.0f, 1.0f}, goalExtents[3] = {5.0f, 10.0f, 5.0f};
    auto request = [&](int idx, glm::vec3 goal) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&goal.x, goalExtents, filter, &ref, nearest);
        if (ref) crowd->requestMoveTarget(idx, ref, nearest);
    };
    const Crossing crossing(agents);
    std::vector<int> idx;
    std::vector<bool> eastbound(agents, true);
    for (int i = 0; i < agents; ++i) {
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(&crossing.west[i].x, placeExtents, filter, &ref, nearest);
        idx.push_back(crowd->addAgent(nearest, &params));
        request(idx[i], crossing.east[i]);
    }
    for (auto _ : state) {
        crowd->update(kDt, nullptr);
        for (int i = 0; i < agents; ++i) {
            const glm::vec3 goal = eastbound[i] ? crossing.east[i] : crossing.west[i];
            if (!Near(crowd->getAgent(idx[i])->npos, goal)) continue;
            eastbound[i] = !eastbound[i];
            request(idx[i], eastbound[i] ? crossing.east[i] : crossing.west[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * agents);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_BareDetourCrowdTick)->Arg(200)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

/// The same crossing as scene objects: each iteration is one engine frame in which the navigation system syncs
/// the agents' fields, steps the crowd and writes 200 transforms (the engine has no other work in this scene).
void BM_NavSystemFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    Engine engine;
    const NavBuildInput field = Field(100.0f, 60);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(field.walkable[0].center);
    ground->AddComponent<NavMeshWalkable>()->size = field.walkable[0].size;
    for (const NavBox& box : field.obstacles) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition(box.center);
        crate->AddComponent<NavMeshObstacle>()->size = box.size;
    }
    const Crossing crossing(agents);
    std::vector<NavMeshAgent*> units;
    std::vector<bool> eastbound(agents, true);
    for (int i = 0; i < agents; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        unit->transform()->SetPosition(crossing.west[i]);
        units.push_back(unit->AddComponent<NavMeshAgent>());
        units[i]->SetDestination(crossing.east[i]);
    }
    for (auto _ : state) {
        engine.Step();
        for (int i = 0; i < agents; ++i) {
            const glm::vec3 goal = eastbound[i] ? crossing.east[i] : crossing.west[i];
            const glm::vec3 p = units[i]->transform()->position();
            if (!Near(&p.x, goal)) continue;
            eastbound[i] = !eastbound[i];
            units[i]->SetDestination(eastbound[i] ? crossing.east[i] : crossing.west[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * agents);
}
BENCHMARK(BM_NavSystemFrame)->Arg(200)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

/// A whole battlefield build: `size` x `size` m with one crate per 100 m^2 of its middle.
void BM_NavMeshBuild(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    const NavBuildInput input = Field(size, static_cast<int>(size * size * 0.54f / 100.0f));
    for (auto _ : state) {
        NavBuildResult r = NavMeshBuilder::Build(input);
        benchmark::DoNotOptimize(r.mesh.get());
    }
}
BENCHMARK(BM_NavMeshBuild)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

/// The same 200 m build on one thread.
void BM_NavMeshBuildOneThread(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    const NavBuildInput input = Field(size, static_cast<int>(size * size * 0.54f / 100.0f));
    NavBuildSettings settings;
    settings.threads = 1;
    for (auto _ : state) {
        NavBuildResult r = NavMeshBuilder::Build(input, settings);
        benchmark::DoNotOptimize(r.mesh.get());
    }
}
BENCHMARK(BM_NavMeshBuildOneThread)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
