// The infantry unit's roles and end: the gold miner's cycle, the wizard's summoning and the unit's death.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "model/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "units/RagdollController.h"
#include "ui/scenery/DestroyAfterTime.h"
#include "model/GoldResource.h"

namespace tv {
namespace {

using test::Side;

// Table tests call NewWorld at the end of each row, so every row starts without the units, gold
// and counts of the one before. Pointers into the old world are dead after that call.
class CharacterRolesTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  // Instance is static and would outlast the test, so it is cleared here once the world it
  // belonged to is gone.
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
    GameController::Instance = nullptr;
  }
  void NewWorld() {
    engine_.reset();
    test::ResetUnits();
    engine_ = std::make_unique<Engine>();
    test::MakeGround();
  }
  /// A battle controller that never starts: only its viewer references are read.
  GameController* Viewers() {
    GameObject* go = GameObject::Create("GameController");
    // The object is switched off before the controller is added, so the component has no active
    // moment in which to wake up. Instance is therefore set by hand below.
    go->SetActive(false);
    GameController* gc = go->AddComponent<GameController>();
    GameController::Instance = gc;
    gc->CameraCenter = GameObject::Create("CameraCenter");
    gc->PlayerFPS = GameObject::Create("PlayerFPS");
    return gc;
  }
  static Prefab Template(const char* path) { return Prefab{Resources::LoadTemplate(path), path}; }
  std::unique_ptr<Engine> engine_;
};

// A delivery needs both something in the bucket and a gate. The rows take away one of these at a
// time, and every row must end with a soldier, because the world holds no pile to return to.
TEST_F(CharacterRolesTest, MinerDeliversWhatItCarriesThenTurnsSoldierWhenTheGoldIsGone) {
  struct Case {
    const char* what;
    float bucket;
    bool gate;
    bool delivers;
  };
  const Case cases[] = {
      {"full bucket, last pile gone: delivers, then soldier", 1.f, true, true},
      {"a third full: the same 20 to 34", 0.3f, true, true},
      {"empty bucket, no pile: soldier at once", 0.f, true, false},
      {"no delivery point: soldier at once", 1.f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Character* miner = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 0.f));
    miner->_goldCollector = true;
    miner->_collectedGold = c.bucket;
    if (c.gate) miner->SetResourceGatePosition(GameObject::Create("Gate")->transform());  // at the miner's feet
    // The gate stands where the miner does, so a fifth of a second covers the decision, the
    // delivery and the change of role without any walk.
    engine_->RunSeconds(0.2);
    EXPECT_FALSE(miner->_goldCollector);
    EXPECT_EQ(miner->action(), &Character::ActionRunToDefense) << "the player's order (defend) holds for enemy miners too";
    if (c.delivers) {
      EXPECT_GE(EnemySpawner::Gold, 20);
      EXPECT_LE(EnemySpawner::Gold, 34);
    } else {
      // These rows come after two that delivered, so an exact zero also relies on NewWorld having
      // cleared the gold.
      EXPECT_EQ(EnemySpawner::Gold, 0);
    }
    // A delivery empties the bucket; turning soldier does not. A full bucket without a gate stays
    // at 1, and an empty one stays at 0.
    EXPECT_FLOAT_EQ(miner->_collectedGold, c.bucket > 0.f && c.gate ? 0.f : c.bucket);
    NewWorld();
  }
}

TEST_F(CharacterRolesTest, MinerFillsItsBucketAtAPileAndHeadsForTheGateWhenFull) {
  Character* miner = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 0.f));
  miner->_goldCollector = true;
  Transform* gate = GameObject::Create("Gate")->transform();
  // The gate is far away so that the miner is still on its way there when the last check reads its
  // action.
  gate->SetPosition(glm::vec3(-40.f, 0.f, 0.f));
  miner->SetResourceGatePosition(gate);
  GameObject* pile = GameObject::Create("Gold");
  pile->transform()->SetPosition(glm::vec3(2.f, 0.f, 0.f));
  pile->AddComponent<GoldResource>();
  engine_->RunSeconds(0.5);
  ASSERT_EQ(miner->action(), &Character::ActionCollectResource);
  pile->GetComponent<GoldResource>()->_resourceRemaining = 5.f;  // lasts the whole test
  engine_->RunSeconds(5.0);
  // About 5.5 s have passed since the start, and 5.5 × 0.1 is 0.55. The tolerance of 0.03 allows
  // for about 0.3 s of walking and start-up.
  EXPECT_NEAR(miner->_collectedGold, 0.55f, 0.03f) << "0.1 a second";
  engine_->RunSeconds(5.0);
  // At 0.1 a second the bucket reaches 1 after about 10 s, and 10.5 s have now passed.
  EXPECT_EQ(miner->action(), &Character::ActionBringResourceToCastle);
}

// After 0.5 s of preparation the skeletons come at about 0.5, 1.5, 2.5 and 3.5 s. The checks at
// 0.3, 0.65, 1.65 and 4.3 s fall between those moments, so a small timing shift does not upset
// them.
TEST_F(CharacterRolesTest, WizardSummonsOneSkeletonASecondOnlyAboveFourteenFramesASecond) {
  struct Case {
    float fps;
    Side side;
    int expected;  // skeletons after 4.3 s
  };
  for (const Case& c : {Case{15.f, Side::Enemy, 4}, Case{14.f, Side::Enemy, 0}, Case{15.f, Side::Ally, 4}}) {
    SCOPED_TRACE("fps " + std::to_string(c.fps));
    HUDFPS::fps = c.fps;
    Character* wizard = test::MakeInfantry(c.side, glm::vec3(0.f, 0.f, 0.f));
    wizard->wizard = true;
    wizard->skeleton = Template("Units/Skeleton");
    wizard->skeletonAmount = 4;
    // The pause before another batch is far longer than the test, so just the first four skeletons
    // can appear.
    wizard->newSkeletonsWaitTime = 20.f;
    // Both sizes are taken after the wizard was made, so the differences below count its skeletons
    // and not the wizard.
    const size_t enemiesBefore = GameModel::EnemyTroops.size();
    const size_t playerBefore = GameModel::PlayerTroops.size();
    engine_->RunSeconds(0.3);
    EXPECT_EQ(CombatStats::summoned, 0) << "0.5 s of preparation";
    engine_->RunSeconds(0.35);
    EXPECT_EQ(CombatStats::summoned, c.expected ? 1 : 0);
    engine_->RunSeconds(1.0);
    EXPECT_EQ(CombatStats::summoned, c.expected ? 2 : 0);
    engine_->RunSeconds(2.65);
    EXPECT_EQ(CombatStats::summoned, c.expected);
    if (c.side == Side::Enemy) {
      EXPECT_EQ(GameModel::EnemyTroops.size() - enemiesBefore, static_cast<size_t>(c.expected));
    } else {
      EXPECT_EQ(GameModel::PlayerTroops.size() - playerBefore, static_cast<size_t>(c.expected))
          << "an ally's skeletons count as player troops";
    }
    // Skeletons must take over their summoner's side; one on the wrong side would attack its own
    // wizard.
    for (Character* s : FindObjectsOfType<Character>())
      if (s != wizard) EXPECT_EQ(s->IsEnemy(), c.side == Side::Enemy);
    NewWorld();
  }
}

TEST_F(CharacterRolesTest, WizardWithABadSkeletonTemplateSaysSoOnceAndMakesNothing) {
  // Capturing begins before the wizard exists, so a message from its very first frame is counted
  // as well.
  LogCapture log;
  Character* wizard = test::MakeInfantry(Side::Enemy, glm::vec3(0.f, 0.f, 0.f));
  wizard->wizard = true;
  wizard->skeleton = Template("Game/Explosion2");
  wizard->skeletonAmount = 2;
  // A batch of two with a pause of one second leaves room for several attempts in 8 s. A complaint
  // made on each attempt would push the count above 1.
  wizard->newSkeletonsWaitTime = 1.f;
  engine_->RunSeconds(8.0);
  EXPECT_EQ(CombatStats::summoned, 0);
  EXPECT_EQ(log.Count("Game/Explosion2"), 1);
  // The one character left is the wizard itself.
  EXPECT_EQ(FindObjectsOfType<Character>().size(), 1u);
}

// The rows sit on both sides of the ragdoll distance: 60 from the camera centre, or 260 from the
// player in first person. At the limit itself there is no ragdoll (59.9 leaves one, 60 does not).
TEST_F(CharacterRolesTest, DeathUnregistersBySideCountsEnemiesOnceAndLeavesARagdollOnlyNearTheViewer) {
  struct Case {
    const char* what;
    Side side;
    bool fpsMode;
    float distance;  // from the camera centre (or the first-person player)
    bool grenade;
    bool ragdoll;
  };
  const Case cases[] = {
      {"enemy at 59.9", Side::Enemy, false, 59.9f, false, true},
      {"enemy at 60", Side::Enemy, false, 60.f, false, false},
      {"ally at 259.9 in first person", Side::Ally, true, 259.9f, false, true},
      {"player's at 260 in first person", Side::Player, true, 260.f, false, false},
      {"player's, killed by a grenade", Side::Player, false, 10.f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameController* gc = Viewers();
    GameModel::IsInFPSMode = c.fpsMode;
    Character* unit = test::MakeInfantry(c.side, glm::vec3(c.distance, 0.f, 0.f));
    unit->_ragdollPrefab = Template("Game/Ragdoll");
    // The unit gets one frame to start before it is killed, so its death is that of a running
    // unit.
    engine_->Step();
    (void)gc;
    unit->_grenadeDeath = c.grenade;
    // The handle watches the game object and not the component, because here the whole body has to
    // disappear.
    Handle<GameObject> body(unit->gameObject());
    unit->Death();
    unit->Death();  // a second way to die changes nothing
    engine_->Step();
    EXPECT_FALSE(body);
    EXPECT_EQ(Manager::enemiesKilled, c.side == Side::Enemy ? 1 : 0);
    EXPECT_TRUE(GameModel::PlayerTroops.empty());
    EXPECT_TRUE(GameModel::EnemyTroops.empty());
    // These lists may keep entries for dead units, so the test does not ask for empty lists. It
    // asks that no entry still leads to a living object.
    for (const auto& e : GameModel::AllyAllUnits) EXPECT_FALSE(e);
    for (const auto& e : GameModel::EnemyAllUnits) EXPECT_FALSE(e);
    EXPECT_EQ(CombatStats::ragdolls, c.ragdoll ? 1 : 0);
    RagdollController* ragdoll = nullptr;
    for (RagdollController* r : FindObjectsOfType<RagdollController>()) ragdoll = r;
    ASSERT_EQ(ragdoll != nullptr, c.ragdoll);
    if (ragdoll) {
      const glm::vec3 v = ragdoll->_forceAddPoint->velocity();
      // A grenade must push the body along all three axes; for another death it is enough that
      // there is no such throw along x. The ragdoll has had one frame by now, so its velocity is
      // still close to the push.
      if (c.grenade)
        EXPECT_TRUE(v.x > 1.f && v.y > 1.f && v.z > 1.f) << "thrown along (1, 1, 1) in world axes";
      else
        EXPECT_LT(v.x, 1.f);
    }
    // The mode is static, so it is put back before the next row builds its world.
    GameModel::IsInFPSMode = false;
    NewWorld();
  }
}

TEST_F(CharacterRolesTest, AUnitWithADeathClipLeavesItsBodyWithoutBehaviourForAWhile) {
  GameObject* go = Instantiate(Resources::LoadTemplate("Units/Skeleton"), glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
  ASSERT_NE(go, nullptr);
  Character* unit = go->GetComponent<Character>();
  unit->SetIsEnemy();
  // The template is instantiated directly, without the test helper, so the unit has to be listed
  // by hand. Without this the empty list checked below would prove nothing.
  GameModel::AddEnemyTroop(go->transform());
  engine_->Step();
  unit->Death();
  engine_->Step();
  Handle<GameObject> body(go);
  ASSERT_TRUE(body);
  // The behaviour goes at once while the game object stays as a corpse, and DestroyAfterTime takes
  // over the job of removing it.
  EXPECT_EQ(go->GetComponent<Character>(), nullptr);
  EXPECT_NE(go->GetComponent<DestroyAfterTime>(), nullptr);
  EXPECT_TRUE(GameModel::EnemyTroops.empty());
  // The corpse must be gone a little after five seconds.
  engine_->RunSeconds(5.2);
  EXPECT_FALSE(body);
}

}  // namespace
}  // namespace tv
