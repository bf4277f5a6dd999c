// The first-person soldier among the units: enemy infantry targets and wears down its damage receiver, and the
// pistol's hits reach a unit's lives through the receiver every unit carries.
#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/fps/DamageReceiver.h"
#include "platform/fps/FpsWeapon.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"

namespace tv {
namespace {

class FirstPersonCombatTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUnits();
    test::MakeGround();
  }
  void TearDown() override { test::ResetUnits(); }
  Engine engine_;
};

TEST_F(FirstPersonCombatTest, EnemyInfantryAttacksTheFirstPersonPlayersReceiver) {
  Character* theirs = test::MakeInfantry(test::Side::Enemy, glm::vec3(8.f, 0.f, 0.f), 3.f);
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition({-2.f, 0.f, 0.f});
  auto* receiver = player->AddComponent<DamageReceiver>();
  player->AddComponent<FPSPlayer>()->_damageHandler = receiver;
  engine_.Step();
  ASSERT_EQ(FPSPlayer::Instance.get(), player->GetComponent<FPSPlayer>());
  GameModel::OnOpponentSelectAttackInvoke();
  engine_.RunSeconds(8.0);
  EXPECT_EQ(theirs->currentTarget.get(), player->transform());
  EXPECT_LT(receiver->health, 0.9f);  // 0.1 a second while it attacks
  EXPECT_GT(receiver->health, 0.f);
  EXPECT_FLOAT_EQ(theirs->lives, 100.f);
}

TEST_F(FirstPersonCombatTest, PistolHitsLowerAUnitsLivesThroughItsReceiver) {
  Character* theirs = test::MakeInfantry(test::Side::Enemy, glm::vec3(0.f, 0.f, 6.f), 2.f, false);
  auto* body = theirs->gameObject()->AddComponent<CapsuleCollider>();
  body->center = {0.f, 1.f, 0.f};
  body->radius = 0.4f;
  body->height = 2.f;
  GameObject* shooter = GameObject::Create("Shooter");
  shooter->transform()->SetPosition({0.f, 1.f, 0.f});
  auto* weapon = shooter->AddComponent<FpsWeapon>();
  weapon->eye = shooter->AddComponent<Camera>();
  weapon->damage = 30.f;
  int relayed = 0;
  DamageReceiver::OnRelayedHit.Add(shooter, [&](GameObject*, float) { ++relayed; });
  engine_.Step();  // the unit starts and takes its receiver
  ASSERT_NE(theirs->GetComponent<DamageReceiver>(), nullptr);
  weapon->Give();
  ASSERT_TRUE(weapon->Fire());
  EXPECT_FLOAT_EQ(theirs->lives, 70.f);
  EXPECT_EQ(relayed, 1);
}

}  // namespace
}  // namespace tv
