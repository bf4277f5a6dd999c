// What the units' weapons and bodies add to a battle frame: projectiles and grenades in flight, ragdolls thrown in
// the middle of the fight, and the same ragdolls on the physics library alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "WarmBattle.h"
#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "units/Arrow.h"
#include "units/BattleScenario.h"
#include "units/CombatStats.h"
#include "units/RagdollController.h"
#include "units/archer.h"

namespace tv {
namespace {

constexpr int kRagdolls = 20;

// Every unit ranged: a third fire splash rockets, a third throw grenades, the rest shoot bullets.
void Ranged(Character& unit, int index) {
  archer* gun = unit._archer.get();
  if (!gun) gun = unit.GetComponent<archer>();
  if (!gun) return;
  if (index % 3 == 0) gun->arrow = Prefab{Resources::LoadTemplate("Game/Rocket"), "Game/Rocket"};
  if (index % 3 == 1) unit._canThrowGrenade = true;
}

void BM_ProjectileBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // The reference's brawlers become rocket robots: every unit is ranged.
  static constexpr test::BattleScenario::PlayerKinds kPlayer = {"Rifleman", "ArmyM4",       "Bot",
                                                                "ArmyM4",   "ArmyShotgunB", "Rifleman"};
  bench::WarmBattle battle(state, [n](Engine& e) {
    return test::BattleScenario::Build(e, n, {}, test::BattleScenario::kEnemy, kPlayer, &Ranged);
  });
  if (!battle.ready()) return;
  Engine& engine = battle.engine;
  {
    const int blastsBefore = CombatStats::blasts;
    double inFlight = 0;
    int samples = 0;
    int frame = 0;
    for (auto _ : state) {
      engine.Step();
      if (++frame % 30 == 0) {
        state.PauseTiming();
        inFlight += static_cast<double>(FindObjectsOfType<Arrow>().size());
        ++samples;
        state.ResumeTiming();
      }
    }
    state.counters["projectiles"] = samples ? inFlight / samples : 0.0;
    state.counters["blasts"] = (CombatStats::blasts - blastsBefore) / (static_cast<double>(state.iterations()) / 60.0);
  }
}
BENCHMARK(BM_ProjectileBattleFrame)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

// The reference battle with 20 ragdolls thrown near the camera centre at the start of the measured frames.
void BM_RagdollBattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bench::WarmBattle battle(state, n);
  if (!battle.ready()) return;
  Engine& engine = battle.engine;
  {
    const Template* body = Resources::LoadTemplate("Game/Ragdoll");
    for (int i = 0; i < kRagdolls; ++i) {
      GameObject* r = Instantiate(body, glm::vec3(-10.f + (i % 10) * 2.2f, 3.f, -2.f + (i / 10) * 3.f),
                                  glm::quat(1.f, 0.f, 0.f, 0.f));
      r->GetComponent<RagdollController>()->AddExplosiveForce();
    }
    // Contact events of the last fixed step of each frame: the ragdolls' touches with the ground and the units.
    double contacts = 0;
    for (auto _ : state) {
      engine.Step();
      contacts += static_cast<double>(PhysicsSystem::instance()->world().contactEvents().size());
    }
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_RagdollBattleFrame)->Arg(200)->Iterations(300)->Unit(benchmark::kMillisecond);

// The same ragdoll bodies, joints, ground and throw on Bullet alone: one 0.02 s step per 1/60 s frame on average.
struct BarePart {
  std::string name, parent;
  glm::vec3 position{0.f}, anchor{0.f};
  float mass = 1.f, radius = 0.1f, height = 0.f;  // height 0: a ball
  float drag = 0.f, angularDrag = 0.f;
  float swing = 45.f, twist = 20.f;
};

std::vector<BarePart> RagdollParts() {
  std::vector<BarePart> parts;
  const nlohmann::json* j = Resources::LoadTemplateJson("Game/Ragdoll");
  if (!j) return parts;
  for (const nlohmann::json& child : (*j)["children"]) {
    BarePart p;
    p.name = child["name"];
    p.position = {child["position"][0], child["position"][1], child["position"][2]};
    // Parts are unit primitives scaled to size: the collider's sizes and the joint's anchor scale with them.
    glm::vec3 scale(1.f);
    if (child.contains("scale")) scale = {child["scale"][0], child["scale"][1], child["scale"][2]};
    for (const nlohmann::json& c : child["components"]) {
      const std::string type = c["type"];
      if (type == "Rigidbody") p.mass = c["mass"], p.drag = c.value("drag", 0.f), p.angularDrag = c.value("angularDrag", 0.f);
      if (type == "CapsuleCollider") p.radius = c["radius"].get<float>() * std::max(scale.x, scale.z), p.height = c["height"].get<float>() * scale.y;
      if (type == "SphereCollider") p.radius = c["radius"].get<float>() * std::max({scale.x, scale.y, scale.z});
      if (type == "CharacterJoint") {
        p.parent = c["connectedBody"];
        p.anchor = glm::vec3(c["anchor"][0], c["anchor"][1], c["anchor"][2]) * scale;
        p.swing = c["swingLimit"], p.twist = c["twistLimit"];
      }
    }
    parts.push_back(p);
  }
  return parts;
}

void BM_BareBulletRagdolls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LogCapture quiet;
  Engine engine;  // for the template only
  const std::vector<BarePart> parts = RagdollParts();
  if (parts.empty()) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  auto addBody = [&](btCollisionShape* shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  };
  shapes.push_back(std::make_unique<btBoxShape>(btVector3(60, 0.5f, 60)));
  addBody(shapes.back().get(), 0.f, btVector3(0, 2.5f, 0));
  for (int r = 0; r < n; ++r) {
    const btVector3 origin(-10.f + (r % 10) * 2.2f, 3.f, -2.f + (r / 10) * 3.f);
    std::vector<std::pair<std::string, btRigidBody*>> made;
    for (const BarePart& p : parts) {
      if (p.height > 0)
        shapes.push_back(std::make_unique<btCapsuleShape>(p.radius, p.height - 2 * p.radius));
      else
        shapes.push_back(std::make_unique<btSphereShape>(p.radius));
      btRigidBody* b = addBody(shapes.back().get(), p.mass, origin + btVector3(p.position.x, p.position.y, p.position.z));
      // The engine's drag form, v *= 1 - drag x step, as Bullet's damping per second.
      auto damping = [](float drag) { return 1.f - std::pow(1.f - drag * 0.02f, 50.f); };
      b->setDamping(damping(p.drag), damping(p.angularDrag));
      made.emplace_back(p.name, b);
      if (p.parent.empty()) continue;
      btRigidBody* parent = nullptr;
      for (auto& [name, body] : made)
        if (name == p.parent) parent = body;
      if (!parent) continue;
      btTransform frame;
      frame.setIdentity();
      frame.setRotation(shortestArcQuat(btVector3(1, 0, 0), btVector3(0, 1, 0)));
      frame.setOrigin(b->getWorldTransform().getOrigin() + btVector3(p.anchor.x, p.anchor.y, p.anchor.z));
      auto cone = std::make_unique<btConeTwistConstraint>(*b, *parent, b->getWorldTransform().inverse() * frame,
                                                          parent->getWorldTransform().inverse() * frame);
      cone->setLimit(glm::radians(p.swing), glm::radians(p.swing), glm::radians(p.twist));
      world.addConstraint(cone.get(), true);
      joints.push_back(std::move(cone));
    }
    // The grenade death's push on the pelvis.
    made.front().second->applyCentralForce(btVector3(10000, 10000, 10000));
  }
  double accumulator = 0;
  for (auto _ : state) {
    accumulator += 1.0 / 60.0;
    while (accumulator >= 0.02) {
      world.stepSimulation(0.02f, 0, 0.02f);
      accumulator -= 0.02;
    }
  }
  int awake = 0;
  for (auto& b : bodies) awake += b->getInvMass() > 0 && b->isActive() ? 1 : 0;
  state.counters["awake"] = awake;
  for (auto& j : joints) world.removeConstraint(j.get());
  for (auto& b : bodies) world.removeRigidBody(b.get());
}
BENCHMARK(BM_BareBulletRagdolls)->Arg(kRagdolls)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
