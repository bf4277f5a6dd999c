/*
 * Hands projectiles their contacts, effects and splash by direct call and checks who is hurt, what
 * sticks and how many effects appear. Projectiles hang without gravity, so a test decides each
 * touch, and a Step lets new objects start and destroyed ones go. NewWorld replaces the engine and
 * clears unit lists and counters, so that table rows do not affect one another.
 */
#include "units/Arrow.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "units/CombatStats.h"
#include "ui/scenery/DestroyAfterTime.h"

namespace tv {
namespace {

using test::Side;

// Finds effects by their DestroyAfterTime component and compares the whole name, so "Explosion2"
// does not also count "Explosion2Air".
int Effects(const std::string& name) {
  int n = 0;
  for (DestroyAfterTime* d : FindObjectsOfType<DestroyAfterTime>()) n += d->gameObject()->name() == name ? 1 : 0;
  return n;
}

class ArrowTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
    CombatStats::Reset();
  }
  // The old engine is released before the new one is built; assigning straight away would
  // construct the second while the first still lived.
  void NewWorld() {
    engine_.reset();
    test::ResetUnits();
    CombatStats::Reset();
    engine_ = std::make_unique<Engine>();
  }
  /// A projectile at `at`, held still (no gravity) so that a test decides what it touches.
  static Arrow* MakeArrow(glm::vec3 at) {
    GameObject* go = GameObject::Create("Arrow");
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody>()->useGravity = false;
    go->AddComponent<SphereCollider>()->isTrigger = true;
    Arrow* a = go->AddComponent<Arrow>();
    a->_hitFx = Prefab{Resources::LoadTemplate("Game/Explosion2"), "Game/Explosion2"};
    a->_hitFxInAir = Prefab{Resources::LoadTemplate("Game/Explosion2Air"), "Game/Explosion2Air"};
    return a;
  }
  /// A unit with a body, tagged as its side's units are.
  static Character* MakeUnit(Side side, glm::vec3 at) {
    Character* c = test::MakeInfantry(side, at, 2.f, /*withAgent=*/false);
    c->gameObject()->AddComponent<CapsuleCollider>();
    // Allies get the player's tag as well: the tag only tells enemy from not enemy.
    c->gameObject()->SetTag(side == Side::Enemy ? "Enemy" : "Knight");
    return c;
  }
  std::unique_ptr<Engine> engine_;
};

// Each row delivers its contacts by hand within one frame. The first contact that counts settles
// the projectile's fate, and the shooter's own body does not count.
TEST_F(ArrowTest, ContactsDecideOnceAndSparesTheShooter) {
  struct Case {
    const char* what;
    bool vanish;           // _destroyOnEnemyCollision
    bool touchOwner;       // first touch is the shooter's own body
    bool touchEnemy;       // then an enemy unit
    bool touchWall;        // then a plain object, in the same frame
    bool alive, stuck;
    int hits;
  };
  const Case cases[] = {
      {"its own shooter: flies on", false, true, false, false, true, false, 0},
      {"an enemy: sticks in it", false, false, true, false, true, true, 1},
      {"an enemy, vanishing kind: gone", true, false, true, false, false, false, 1},
      {"a wall: gone", false, false, false, true, false, false, 0},
      {"an enemy then a wall in one frame: the second is ignored", false, false, true, true, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character* shooter = MakeUnit(Side::Player, glm::vec3(0.f, 3.f, 0.f));
    Character* enemy = MakeUnit(Side::Enemy, glm::vec3(0.f, 3.f, 10.f));
    GameObject* wall = GameObject::Create("Wall");
    BoxCollider* wallBox = wall->AddComponent<BoxCollider>();
    Arrow* arrow = MakeArrow(glm::vec3(5.f, 6.f, 5.f));  // touching nothing by itself
    arrow->_destroyOnEnemyCollision = c.vanish;
    arrow->arrowOwner = shooter->gameObject();
    engine_->Step();
    // The projectile may be destroyed below, so the handle is tested before the raw pointer is
    // used again.
    Handle<Arrow> h(arrow);
    if (c.touchOwner) arrow->OnTriggerEnter(shooter->GetComponent<CapsuleCollider>());
    if (c.touchEnemy) arrow->OnTriggerEnter(enemy->GetComponent<CapsuleCollider>());
    // No Step lies between the contacts, so a projectile already stuck or due to vanish still
    // receives this one and has to ignore it itself.
    if (c.touchWall) arrow->OnTriggerEnter(wallBox);
    engine_->Step();
    EXPECT_EQ(static_cast<bool>(h), c.alive);
    if (h) {
      // Sticking means both: it becomes a child of the enemy, so it moves along, and its body
      // turns kinematic, so physics no longer moves it.
      EXPECT_EQ(arrow->transform()->parent() == enemy->transform(), c.stuck);
      EXPECT_EQ(arrow->GetComponent<Rigidbody>()->isKinematic, c.stuck);
    }
    EXPECT_EQ(CombatStats::hits, c.hits);
    // One effect at most, even in the row with two contacts; touching only the shooter makes none.
    EXPECT_EQ(Effects("Explosion2") + Effects("Explosion2Air"), c.touchEnemy || c.touchWall ? 1 : 0);
    NewWorld();
  }
}

TEST_F(ArrowTest, BurstsOnceWhenItTouchesAndFallsBelowTheFloorInOneFrameAndNeverWhileStuck) {
  Character* tank = MakeUnit(Side::Enemy, glm::vec3(0.f, 3.f, 5.f));
  tank->IsTank = true;
  GameObject* wall = GameObject::Create("Wall");
  BoxCollider* box = wall->AddComponent<BoxCollider>();
  Arrow* low = MakeArrow(glm::vec3(0.f, 3.5f, 0.f));
  low->_splashDamage = true;
  engine_->Step();
  // Set after the Step in which the unit starts, so that starting cannot overwrite it.
  tank->lives = 100.f;
  // In one frame: the contact (fixed step), then its floor test (per frame) with it already below the floor.
  low->transform()->SetPosition(glm::vec3(0.f, 2.f, 0.f));
  // One splash on the lone tank uses a single draw. The spare equal draws let a wrong second
  // splash do full damage: 100 - 25 = 75 would become 50.
  ScriptedRandom draws({4, 4, 4});
  low->OnTriggerEnter(box);
  engine_->Step();  // its floor test runs in this frame too
  EXPECT_FLOAT_EQ(tank->lives, 100.f - 4.f * 6.25f) << "one splash, the base with both catch-up factors";
  EXPECT_EQ(Effects("Explosion2"), 1);

  // Stuck in a unit that sinks below the floor: it rides along and never bursts again.
  Arrow* stuck = MakeArrow(glm::vec3(0.f, 4.f, -5.f));
  stuck->_splashDamage = true;
  engine_->Step();
  stuck->OnTriggerEnter(tank->GetComponent<CapsuleCollider>());
  // The hit itself may cost lives, so only what changes after this point is checked.
  const float afterStick = tank->lives;
  // The projectile is the tank's child and sinks with it, which would trigger the floor burst if
  // being stuck did not rule it out.
  tank->transform()->SetPosition(glm::vec3(0.f, 0.f, 0.f));
  Handle<Arrow> h(stuck);
  engine_->Step();
  engine_->Step();
  EXPECT_TRUE(h);
  EXPECT_FLOAT_EQ(tank->lives, afterStick);
}

TEST_F(ArrowTest, HitEffectAboveFourAndAHalfIsTheInAirOne) {
  struct Case {
    float height;
    const char* effect;
  };
  // The height limit is strict: 4.5 itself still gets the ground effect.
  for (const Case& c : {Case{4.5f, "Explosion2"}, Case{4.6f, "Explosion2Air"}}) {
    SCOPED_TRACE(c.height);
    Arrow* a = MakeArrow(glm::vec3(0.f, c.height, 0.f));
    engine_->Step();
    a->CreateFX();
    a->CreateFX();  // one effect per projectile
    EXPECT_EQ(Effects(c.effect), 1);
    EXPECT_EQ(Effects("Explosion2") + Effects("Explosion2Air"), 1);
    NewWorld();
  }
}

// The ten extra troops stand far outside the radius and only raise the head count; with mine and
// ally it reaches 12. The enemies at 19.9 and 20 probe both sides of the radius.
TEST_F(ArrowTest, SplashHurtsOnlyTheOpposingSideWithinItsRadius) {
  // 12 player troops: no catch-up factor applies (A = 7, B = 4 by default).
  for (int i = 0; i < 10; ++i) test::MakeInfantry(Side::Player, glm::vec3(100.f + i, 0.f, 100.f));
  Character* mine = MakeUnit(Side::Player, glm::vec3(1.f, 3.f, 0.f));
  Character* ally = MakeUnit(Side::Ally, glm::vec3(-1.f, 3.f, 0.f));
  Character* near = MakeUnit(Side::Enemy, glm::vec3(0.f, 3.f, 19.9f));
  Character* far = MakeUnit(Side::Enemy, glm::vec3(0.f, 3.f, 20.f));
  Character* tank = MakeUnit(Side::Enemy, glm::vec3(5.f, 3.f, 0.f));
  tank->IsTank = true;
  engine_->Step();
  for (Character* u : {mine, ally, near, far, tank}) u->lives = 100.f;

  struct Case {
    bool enemyShot;
    float mine, ally, near, far, tank;
  };
  // Draws: the tank's k, then each infantry victim's u (list order).
  const Case cases[] = {
      {false, 100.f, 100.f, 100.f - 20.f * 0.5f * 0.3f, 100.f, 100.f - 3.f},
      {true, 100.f - 20.f * 0.5f * 0.3f, 100.f, 100.f, 100.f, 100.f},
  };
  // In the first row the near enemy loses 20 * 0.5 * 0.3 = 3 and the tank loses its draw of 3, so
  // both end at 97. In the second only mine drops to 97.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyShot ? "enemy shot" : "player's shot");
    // Refilled for each row, since the units carry over from one to the next.
    for (Character* u : {mine, ally, near, far, tank}) u->lives = 100.f;
    Arrow* a = MakeArrow(glm::vec3(0.f, 3.f, 0.f));
    a->_splashDamage = true;
    a->IsEnemy = c.enemyShot;
    // Whole-number draws serve the tank and fractions the infantry, in separate lists. A new
    // script per row starts both from the beginning.
    ScriptedRandom draws({3}, {0.5f, 0.5f});
    a->CauseSplashDamage();
    EXPECT_FLOAT_EQ(mine->lives, c.mine);
    EXPECT_FLOAT_EQ(ally->lives, c.ally) << "allies are never in an enemy projectile's list";
    EXPECT_FLOAT_EQ(near->lives, c.near);
    EXPECT_FLOAT_EQ(far->lives, c.far) << "exactly at the radius: spared";
    EXPECT_FLOAT_EQ(tank->lives, c.tank);
    Object::Destroy(a->gameObject());
  }
}

}  // namespace
}  // namespace tv
