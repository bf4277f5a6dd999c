/*
 * Sets off grenades in small worlds and reads the result from the victims' lives, the blast
 * counter and the effect objects left behind. A test places its units, runs a Step so that they
 * start, overwrites the fields it needs, and then makes a grenade that goes off in a later Step.
 * The counters and unit lists are shared by the whole process, so table cases build a new world
 * after each row.
 */
#include "units/Grenade.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "units/CombatStats.h"
#include "units/GrenadeGroup.h"
#include "ui/scenery/DestroyAfterTime.h"

namespace tv {
namespace {

using test::Side;

// Finds effects through their timed-removal component, so it counts only those not yet removed.
// Calls must come soon after the blast.
int Effects(const std::string& name) {
  int n = 0;
  for (DestroyAfterTime* d : FindObjectsOfType<DestroyAfterTime>()) n += d->gameObject()->name() == name ? 1 : 0;
  return n;
}

class GrenadeTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
    CombatStats::Reset();
  }
  // The old engine is destroyed before the shared state is reset. Clearing the counters here is
  // what lets each row expect exactly one blast.
  void NewWorld() {
    engine_.reset();
    test::ResetUnits();
    CombatStats::Reset();
    engine_ = std::make_unique<Engine>();
  }
  static Grenade* MakeGrenade(glm::vec3 at, bool enemy) {
    GameObject* go = GameObject::Create("Grenade");
    go->transform()->SetPosition(at);
    Grenade* g = go->AddComponent<Grenade>();
    g->IsEnemy = enemy;
    return g;
  }
  std::unique_ptr<Engine> engine_;
};

// With the factor divided out, an enemy grenade takes 1.1 from infantry and 21.1 from a tank, and
// a player's takes 2.1 and 20.1. The victim stands exactly 5 from the blast in all rows.
TEST_F(GrenadeTest, DamageBySideAndKindWithTheCatchUpFactors) {
  // 3 player troops with thresholds 10 and 6: enemy grenades × 0.25, the player's × 2.25.
  struct Case {
    bool enemyGrenade, tankTarget;
    float expected;
  };
  const Case cases[] = {{true, false, 0.275f}, {true, true, 5.275f}, {false, false, 4.725f}, {false, true, 45.225f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemyGrenade ? "enemy" : "player's") + (c.tankTarget ? " vs tank" : " vs infantry"));
    GameModel::MinTroopsCountA = 10;
    GameModel::MinTroopsCountB = 6;
    Character* victim = nullptr;
    // All three are made even when the victim is an enemy, because the number of player troops
    // decides the factors.
    for (int i = 0; i < 3; ++i) {
      Character* mine = test::MakeInfantry(Side::Player, glm::vec3(2.f * i, 3.f, 50.f), 2.f, false);
      if (c.enemyGrenade && i == 0) victim = mine;
    }
    if (!c.enemyGrenade) victim = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 3.f, 50.f), 2.f, false);
    engine_->Step();
    // Written after the Step, so that the unit's own start cannot overwrite the values the
    // expected loss is based on.
    victim->IsTank = c.tankTarget;
    victim->lives = 100.f;
    MakeGrenade(glm::vec3(0.f, 3.f, 45.f), c.enemyGrenade)->ExplodeL();
    engine_->Step();
    EXPECT_NEAR(100.f - victim->lives, c.expected, 1e-4f);
    EXPECT_EQ(CombatStats::blasts, 1);
    NewWorld();
  }
}

TEST_F(GrenadeTest, OnlyUnitsStrictlyWithinTwelveOfTheOpposingSideAreHurt) {
  Character* at12 = test::MakeInfantry(Side::Enemy, glm::vec3(12.f, 3.f, 0.f), 2.f, false);
  Character* inside = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 3.f, 11.99f), 2.f, false);
  Character* ally = test::MakeInfantry(Side::Ally, glm::vec3(1.f, 3.f, 0.f), 2.f, false);
  Character* mine = test::MakeInfantry(Side::Player, glm::vec3(-1.f, 3.f, 0.f), 2.f, false);
  engine_->Step();
  for (Character* u : {at12, inside, ally, mine}) u->lives = 100.f;
  MakeGrenade(glm::vec3(0.f, 3.f, 0.f), false)->ExplodeL();
  engine_->Step();
  EXPECT_FLOAT_EQ(at12->lives, 100.f);
  EXPECT_LT(inside->lives, 100.f);
  EXPECT_FLOAT_EQ(ally->lives, 100.f) << "a player's grenade spares the player's side";
  EXPECT_FLOAT_EQ(mine->lives, 100.f);
}

// A grenade at 2.7 keeps its fuse and one at 2.69 does not. The height also picks the effect, and
// at 4.6 it overrides the large one that ExplodeL gives at 3.
TEST_F(GrenadeTest, FuseAgainstFloorAndTheEffectByHeight) {
  struct Case {
    const char* what;
    float height;
    bool large;           // ExplodeL
    // Counted from after the one-second check where there is one, so the fuse row allows 2.4 s in
    // all.
    float goesOffBy;      // seconds
    bool stillThereAt1s;
    const char* effect;
  };
  const Case cases[] = {
      {"resting at 2.7: waits for its fuse", 2.7f, false, 1.4f, true, "Explosion2"},
      {"sunk below 2.7: at once", 2.69f, false, 0.05f, false, "Explosion2"},
      {"set off large", 3.f, true, 0.05f, false, "Explosion3"},
      {"set off large at 4.6: the air effect wins", 4.6f, true, 0.05f, false, "Explosion2Air"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grenade* g = MakeGrenade(glm::vec3(0.f, c.height, 0.f), false);
    if (c.large) g->ExplodeL();
    Handle<Grenade> h(g);
    if (c.stillThereAt1s) {
      engine_->RunSeconds(1.0);
      EXPECT_TRUE(h);
    }
    engine_->RunSeconds(c.goesOffBy);
    EXPECT_FALSE(h);
    EXPECT_EQ(Effects(c.effect), 1);
    EXPECT_EQ(CombatStats::blasts, 1) << "goes off once";
    NewWorld();
  }
}

TEST_F(GrenadeTest, SalvoTemplateTakesItsSideAtOnce) {
  GameObject* salvo = Instantiate(Resources::LoadTemplate("Game/ShootStreak"), glm::vec3(0.f, 3.f, 0.f),
                                  glm::quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_NE(salvo, nullptr);
  GrenadeGroup* group = salvo->GetComponent<GrenadeGroup>();
  ASSERT_NE(group, nullptr);
  ASSERT_GE(group->_grenades.size(), 3u);
  // No Step has run yet, so the group must pass its side on within this call. A grenade that got
  // it later could go off for the wrong side.
  group->SetisEnemy(true);
  for (const auto& g : group->_grenades) {
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->IsEnemy);
  }
  engine_->RunSeconds(2.0);
  EXPECT_EQ(CombatStats::blasts, static_cast<int>(group->_grenades.size()));
}

}  // namespace
}  // namespace tv
