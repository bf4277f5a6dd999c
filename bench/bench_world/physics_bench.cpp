// Physics as the game pays for it: a battlefield of collider components in a running engine, queried
// through Physics:: and stepped by the PhysicsSystem with its transform syncing.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tv {
namespace {

constexpr float kFieldX = 120.0f;  // x in [-60, 60], z in [-30, 30]
constexpr float kFieldZ = 60.0f;

struct Battle {
  Engine engine;
  std::vector<Transform*> units;  // moved every step, as the navigation moves them
  std::vector<glm::vec3> unitVel;
};

/// A ground slab and `colliders` more: 60% unit capsules on kinematic bodies, 20% obstacles and castle
/// blocks, 10% trigger zones, 10% grenades and ragdoll parts. Fixed seed: the same field every run.
void Build(Battle& b, int colliders) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> x(-kFieldX / 2, kFieldX / 2), z(-kFieldZ / 2, kFieldZ / 2), u(0, 1);
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -1, 0});
  ground->AddComponent<BoxCollider>()->size = {2 * kFieldX, 2, 2 * kFieldZ};
  for (int i = 0; i < colliders; ++i) {
    GameObject* go = GameObject::Create("Body" + std::to_string(i));
    const int kind = i % 10;
    if (kind < 6) {
      go->transform()->SetPosition({x(rng), 0.9f, z(rng)});
      auto* c = go->AddComponent<CapsuleCollider>();
      c->radius = 0.4f;
      c->height = 1.8f;
      go->AddComponent<Rigidbody>()->isKinematic = true;
      b.units.push_back(go->transform());
      b.unitVel.push_back({u(rng) * 4 - 2, 0, u(rng) * 4 - 2});
    } else if (kind < 8) {
      auto* c = go->AddComponent<BoxCollider>();
      c->size = {1 + u(rng) * 4, 1 + u(rng) * 6, 1 + u(rng) * 4};
      go->transform()->SetPosition({x(rng), c->size.y / 2, z(rng)});
      go->transform()->SetEulerAngles({0, u(rng) * 360, 0});
    } else if (kind == 8) {
      auto* c = go->AddComponent<BoxCollider>();
      c->size = {4, 2, 4};
      c->isTrigger = true;
      go->transform()->SetPosition({x(rng), 1, z(rng)});
    } else {
      go->AddComponent<SphereCollider>()->radius = 0.15f + u(rng) * 0.2f;
      go->AddComponent<Rigidbody>();
      go->transform()->SetPosition({x(rng), 1 + u(rng) * 10, z(rng)});
    }
  }
  b.engine.RunSeconds(0.5);  // a few fixed steps, as in a running battle
}

/// One iteration casts 1,000 rays of the kinds the battle casts: camera taps and sniper shots down onto the
/// field, and tank sight lines across it.
void BM_Raycast(benchmark::State& state) {
  Battle b;
  Build(b, 200);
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
      const glm::vec3 camera(0, 40, -60), target(x(rng), 0, z(rng));
      rays.push_back({camera, glm::normalize(target - camera), 100.0f});
    } else {
      const glm::vec3 from(x(rng), 2, z(rng)), to(x(rng), 5, z(rng));
      rays.push_back({from, glm::normalize(to - from), glm::length(to - from)});
    }
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      RaycastHit hit;
      hits += Physics::Raycast(r.origin, r.dir, hit, r.maxDistance);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["hit_share"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * count);
}
BENCHMARK(BM_Raycast)->Arg(1000);

/// One fixed step of a field of `range` colliders: the units are moved by their transforms first, then the
/// system syncs, steps, writes dynamic bodies back and delivers the contact callbacks.
void BM_PhysicsStep(benchmark::State& state) {
  Battle b;
  Build(b, static_cast<int>(state.range(0)));
  PhysicsSystem* physics = PhysicsSystem::instance();
  constexpr float dt = 0.02f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < b.units.size(); ++i) {
      glm::vec3 p = b.units[i]->position() + b.unitVel[i] * dt;
      if (p.x < -kFieldX / 2 || p.x > kFieldX / 2) b.unitVel[i].x = -b.unitVel[i].x;
      if (p.z < -kFieldZ / 2 || p.z > kFieldZ / 2) b.unitVel[i].z = -b.unitVel[i].z;
      b.units[i]->SetPosition(p);
    }
    physics->FixedStep(dt);
  }
}
BENCHMARK(BM_PhysicsStep)->Arg(200);

}  // namespace
}  // namespace tv
