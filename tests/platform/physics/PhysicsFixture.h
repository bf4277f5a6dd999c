// A fresh engine and shorthands for building physics scenes in tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tv::test {

class PhysicsFixture : public ::testing::Test {
 protected:
  static GameObject* Make(const std::string& name, glm::vec3 pos, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(pos);
    return go;
  }
  static BoxCollider* Box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f)) {
    auto* c = Make(name, pos)->AddComponent<BoxCollider>();
    c->size = size;
    return c;
  }
  static SphereCollider* Ball(const std::string& name, glm::vec3 pos, float radius = 0.5f) {
    auto* c = Make(name, pos)->AddComponent<SphereCollider>();
    c->radius = radius;
    return c;
  }
  /// A 100 × 100 m slab whose top is y = 0.
  static BoxCollider* Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

  /// Frames until `steps` more fixed steps have run.
  void RunFixedSteps(int steps) { engine.RunSeconds(steps * Time::fixedDeltaTime()); }

  Engine engine;
};

}  // namespace tv::test
