// The low-level PhysicsWorld alone on the same kind of field, to show what the component layer adds.
// Bodies: a ground slab, unit capsules, obstacle boxes, castle blocks, projectiles and trigger zones.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace tv {
namespace {

constexpr float kFieldX = 120.0f;  // the field spans x in [-60, 60], z in [-30, 30]
constexpr float kFieldZ = 60.0f;

struct Battlefield {
  PhysicsWorld world;
  std::vector<BodyId> units;  // kinematic capsules, moved every step
  std::vector<glm::vec3> unitPos;
  std::vector<glm::vec3> unitVel;
};

/// `colliders` bodies besides the ground: 60% units, 20% obstacles and castle blocks, 10% triggers,
/// 10% falling projectiles. Fixed seed, so every run builds the same field.
void Build(Battlefield& f, int colliders) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> x(-kFieldX / 2, kFieldX / 2), z(-kFieldZ / 2, kFieldZ / 2), u(0, 1);
  BodyDef ground;
  ground.shape.halfExtents = {kFieldX, 1, kFieldZ};
  ground.position = {0, -1, 0};
  f.world.CreateBody(ground);
  for (int i = 0; i < colliders; ++i) {
    BodyDef d;
    const int kind = i % 10;
    if (kind < 6) {  // unit
      d.type = BodyType::Kinematic;
      d.shape.kind = ShapeKind::Capsule;
      d.shape.radius = 0.4f;
      d.shape.height = 1.8f;
      d.position = {x(rng), 0.9f, z(rng)};
      f.units.push_back(f.world.CreateBody(d));
      f.unitPos.push_back(d.position);
      f.unitVel.push_back({u(rng) * 4 - 2, 0, u(rng) * 4 - 2});
      continue;
    }
    if (kind < 8) {  // obstacle or castle block
      d.shape.halfExtents = {0.5f + u(rng) * 2, 0.5f + u(rng) * 3, 0.5f + u(rng) * 2};
      d.position = {x(rng), d.shape.halfExtents.y, z(rng)};
      d.rotation = glm::angleAxis(u(rng) * 6.28f, glm::vec3(0, 1, 0));
    } else if (kind == 8) {  // overlap-remover zone
      d.isTrigger = true;
      d.shape.halfExtents = {2, 1, 2};
      d.position = {x(rng), 1, z(rng)};
    } else {  // grenade or ragdoll part
      d.type = BodyType::Dynamic;
      d.shape.kind = ShapeKind::Sphere;
      d.shape.radius = 0.15f + u(rng) * 0.2f;
      d.position = {x(rng), 1 + u(rng) * 10, z(rng)};
    }
    f.world.CreateBody(d);
  }
}

/// 1,000 rays of the kinds the battle casts: sniper and tap rays from the camera down onto the field,
/// and tank sight lines across it.
void BM_WorldRaycast(benchmark::State& state) {
  Battlefield f;
  Build(f, 200);
  f.world.Step(0.02f);
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> x(-kFieldX / 2, kFieldX / 2), z(-kFieldZ / 2, kFieldZ / 2);
  struct Ray {
    glm::vec3 origin, dir;
    float maxDistance;
  };
  std::vector<Ray> rays;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      const glm::vec3 camera(0, 40, -60);
      const glm::vec3 target(x(rng), 0, z(rng));
      rays.push_back({camera, glm::normalize(target - camera), 100.0f});
    } else {
      const glm::vec3 from(x(rng), 2, z(rng)), to(x(rng), 5, z(rng));
      rays.push_back({from, glm::normalize(to - from), glm::length(to - from)});
    }
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      RayHit hit;
      hits += f.world.Raycast(r.origin, r.dir, r.maxDistance, kDefaultRaycastLayers, QueryTriggers::Collide, hit);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_WorldRaycast)->Arg(1000);

/// One fixed step of a field of `range` colliders, moving every unit first as the navigation does.
void BM_WorldStep(benchmark::State& state) {
  Battlefield f;
  Build(f, static_cast<int>(state.range(0)));
  constexpr float dt = 0.02f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < f.units.size(); ++i) {
      glm::vec3& p = f.unitPos[i];
      glm::vec3& v = f.unitVel[i];
      p += v * dt;
      if (p.x < -kFieldX / 2 || p.x > kFieldX / 2) v.x = -v.x;
      if (p.z < -kFieldZ / 2 || p.z > kFieldZ / 2) v.z = -v.z;
      f.world.MoveKinematic(f.units[i], {p, glm::quat(1, 0, 0, 0)});
    }
    f.world.Step(dt);
    benchmark::DoNotOptimize(f.world.contactEvents().size());
  }
}
BENCHMARK(BM_WorldStep)->Arg(200);

}  // namespace
}  // namespace tv
