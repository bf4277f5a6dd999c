// The ragdoll bodies units leave behind: thrown by a blast, they come to rest on the ground and fall asleep.
#include <memory>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "units/RagdollController.h"

namespace tv {
namespace {

// Follows one ragdoll from the throw through rest to removal. The ground box is one unit high
// around y = 2.5, so its top is at 3, where the body is placed.
TEST(Ragdoll, AThrownBodyComesToRestOnTheGroundAndSleeps) {
  test::ResetUnits();
  Engine engine;
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition(glm::vec3(0.f, 2.5f, 0.f));
  ground->transform()->SetLocalScale(glm::vec3(120.f, 1.f, 120.f));
  ground->AddComponent<BoxCollider>();
  GameObject* body = Instantiate(Resources::LoadTemplate("Game/Ragdoll"), glm::vec3(0.f, 3.f, 0.f),
                                 glm::quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_NE(body, nullptr);
  Handle<GameObject> bodyHandle(body);
  // The first Step lets the ragdoll start before its force point is used.
  engine.Step();
  RagdollController* ragdoll = body->GetComponent<RagdollController>();
  ASSERT_TRUE(ragdoll->_forceAddPoint);
  ragdoll->AddExplosiveForce();
  engine.RunSeconds(0.3);
  const glm::vec3 pelvis = ragdoll->_forceAddPoint->transform()->position();
  EXPECT_GT(pelvis.x, 1.f) << "thrown along +x, +y, +z";
  EXPECT_GT(pelvis.z, 1.f);
  // About 4.8 s have passed after this run, and the last 1.5 s take the total to 6.3, past the
  // removal.
  engine.RunSeconds(4.5);  // well before its timed removal at 6 s
  int parts = 0, asleep = 0;
  for (const Handle<GameObject>& part : ragdoll->parts()) {
    ASSERT_TRUE(part);
    Rigidbody* rb = part->GetComponent<Rigidbody>();
    ++parts;
    asleep += rb->IsSleeping() ? 1 : 0;
    // The margin of 0.1 below the surface allows for slight sinking at rest.
    EXPECT_GT(rb->transform()->position().y, 2.9f) << "on the ground, not through it";
  }
  EXPECT_EQ(parts, 11);
  EXPECT_EQ(asleep, parts);
  // Taken while the ragdoll still exists, as its parts list cannot be read after the removal.
  Handle<GameObject> limb = ragdoll->parts().front();
  engine.RunSeconds(1.5);
  EXPECT_FALSE(bodyHandle);
  EXPECT_FALSE(limb) << "the limbs go with the body";
  test::ResetUnits();
}

}  // namespace
}  // namespace tv
