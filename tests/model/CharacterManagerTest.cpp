/*
 * Drives the placement manager through its two ways of producing a unit: placing it at a tapped
 * point, and ordering it into a build queue that brings it out at the gate. Both take the price
 * from the shared gold in GameModel and add the unit to PlayerTroops, so the tests set the gold,
 * act, then read both back. Timed effects need engine steps, while payment and queueing are
 * checked straight after the call. Much of the state is static and is reset around each test.
 */
#include "model/CharacterManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "model/PlayerCastleVisuals.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "units/BaseCharacter.h"
#include "ui/TutorialController.h"

namespace tv {
namespace {

// Written once for the whole program: the template cache outlives each test's engine.
const test::TempAssets& Assets() {
  static test::TempAssets assets;
  static const bool written = [] {
    assets.Write("resources/Units/Soldier.json", R"({"name": "Soldier", "components": [{"type": "BaseCharacter"}]})");
    // The scale of 2 tells the two kinds apart after placement: a tank that wrongly got the
    // infantry size draw would not stay at 2.
    assets.Write("resources/Units/Tank.json",
            R"({"name": "Tank", "scale": [2, 2, 2], "components": [{"type": "BaseCharacter", "IsTank": true}]})");
    return true;
  }();
  (void)written;
  return assets;
}

// The manager starts with three kinds already in its list, and the two notice objects exist by
// then under the names it knows them by. No castle is made here; a test that needs the gate makes
// its own.
class CharacterManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetBattleModel();
    // These counters are static, so they are zeroed for each test.
    TutorialController::TrainedSoldiers = TutorialController::TrainedGoldMiners = 0;
    warning_ = GameObject::Create("gold warning");
    notice_ = GameObject::Create("added gold text");
    manager_ = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    // Index 0: infantry at 100; 1: a tank at 300; 2: infantry trained in 1 s.
    manager_->troops = {Troop{LoadPrefab("Units/Soldier"), 100, "", {}, 1.f},
                        Troop{LoadPrefab("Units/Tank"), 300, "", {}, 1.f},
                        Troop{LoadPrefab("Units/Soldier"), 50, "", {}, 1.f}};
    engine_.Step();  // the manager starts
  }
  void TearDown() override {
    test::ResetBattleModel();
    // Cleared here for every test, so that a castle made by one of them is not found by the next.
    PlayerCastleVisuals::Instance = nullptr;
  }
  Transform* Point(glm::vec3 at) {
    Transform* p = GameObject::Create("Point")->transform();
    p->SetPosition(at);
    return p;
  }

  Engine engine_{{.assets = Assets().root()}};
  GameObject* warning_ = nullptr;
  GameObject* notice_ = nullptr;
  CharacterManager* manager_ = nullptr;
};

TEST_F(CharacterManagerTest, PlacementTestsThePriceTakesItAndUsesThePointUp) {
  struct Case {
    const char* what;
    int unit, gold;
    bool gameOver;
    bool placed;
    int goldAfter;
  };
  const Case cases[] = {
      {"gold below the price", 0, 99, false, false, 99},
      {"gold equal to the price", 0, 100, false, true, 0},
      {"gold above the price", 0, 150, false, true, 50},
      {"a tank", 1, 300, false, true, 0},
      {"the castle battle is lost", 0, 500, true, false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the unit of the case before, so the count below is exactly 1 or 0.
    GameModel::PlayerTroops.clear();
    GameModel::Gold = c.gold;
    Manager::gameOver = c.gameOver;
    manager_->OnSelectUnit(c.unit);
    Transform* point = Point(glm::vec3(4.f, 0.f, -8.f));
    point->SetEulerAngles(glm::vec3(0.f, 30.f, 0.f));
    // Scripted draws are used up in order, so a new random call inside the placement would shift
    // the size draw and change the expected scale.
    ScriptedRandom draws({}, {0.5f, 1.f});  // the ready sound's pitch, then the size draw
    manager_->SpawnCharacter(point);
    EXPECT_EQ(GameModel::Gold, c.goldAfter);
    ASSERT_EQ(GameModel::PlayerTroops.size(), c.placed ? 1u : 0u);
    // A used point is switched off rather than destroyed, which is why its position and direction
    // can still be read below. A refused placement leaves it on for another try.
    EXPECT_EQ(point->gameObject()->activeSelf(), !c.placed);
    // The warning is about gold only: a lost battle also refuses the unit, but silently.
    EXPECT_EQ(warning_->activeSelf(), !c.placed && !c.gameOver);
    if (c.placed) {
      Transform* unit = GameModel::PlayerTroops[0].get();
      EXPECT_EQ(unit->position(), point->position());
      EXPECT_NEAR(glm::distance(unit->forward(), point->forward()), 0.f, 1e-4f) << "faces the way its point does";
      EXPECT_EQ(unit->gameObject()->layer(), 2);
      // Infantry grows by 0.9 + 0.2 × 1; a tank keeps its template size.
      EXPECT_FLOAT_EQ(unit->localScale().x, c.unit == 1 ? 2.f : 1.1f);
    }
    engine_.RunSeconds(2.1);  // let the warning end
    Manager::gameOver = false;
  }
}

TEST_F(CharacterManagerTest, GoldWarningShowsOnceForTwoSecondsFromTheFirstTap) {
  GameModel::Gold = 0;
  manager_->SpawnCharacter(Point(glm::vec3(0.f)));
  EXPECT_TRUE(warning_->activeSelf());
  engine_.RunSeconds(1.5);
  manager_->SpawnCharacter(Point(glm::vec3(4.f, 0.f, 0.f)));  // not restarted or lengthened
  // This is 2.05 s after the first tap. Had the second tap at 1.5 s restarted the two seconds, the
  // warning would still be on until 3.5 s.
  engine_.RunSeconds(0.55);
  EXPECT_FALSE(warning_->activeSelf());
  engine_.RunSeconds(2.0);
  EXPECT_FALSE(warning_->activeSelf());
}

TEST_F(CharacterManagerTest, TrainingBringsThreeOrdersOutOneBuildTimeApartAtTheGate) {
  auto* castle = GameObject::Create("Castle")->AddComponent<PlayerCastleVisuals>();
  Transform* gate = GameObject::Create("Gate")->transform();
  gate->SetPosition(glm::vec3(-20.f, 0.f, 5.f));
  castle->GatePosPlayer = gate;
  // Set by hand because no step has run since the component was added.
  PlayerCastleVisuals::Instance = castle;
  GameModel::Gold = 160;
  for (int i = 0; i < 3; ++i) manager_->selectUnit(2);
  // Three orders at 50 take 150 of the 160 before any unit exists.
  EXPECT_EQ(GameModel::Gold, 10);  // paid at once
  EXPECT_EQ(manager_->buildQueue, (std::vector<int>{2, 2, 2}));

  const float ordered = Time::time();
  std::vector<float> outAt;
  // The limit of 240 frames is 4 seconds at 60 frames a second, enough for three builds of 1
  // second, and it ends the loop if a unit never comes.
  for (int frame = 0; frame < 60 * 4 && outAt.size() < 3; ++frame) {
    const size_t before = GameModel::PlayerTroops.size();
    engine_.Step();
    if (GameModel::PlayerTroops.size() > before) outAt.push_back(Time::time() - ordered);
  }
  ASSERT_EQ(outAt.size(), 3u);
  // Each comes out one build time after the one before it (within the frame that ends the build).
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(outAt[i] - (i ? outAt[i - 1] : 0.f), 1.f, 1.5f / 60.f) << "unit " << i;
  EXPECT_TRUE(manager_->buildQueue.empty());
  EXPECT_EQ(manager_->buildStep(), &CharacterManager::ActionNoBuild);
  Transform* unit = GameModel::PlayerTroops[0].get();
  EXPECT_EQ(unit->position(), gate->position());
  // Trained units come out at scale 2 although the Soldier template sets none; infantry placed at
  // a point gets 0.9 to 1.1 instead.
  EXPECT_FLOAT_EQ(unit->localScale().x, 2.f);
  EXPECT_EQ(unit->parent(), manager_->characterParent->transform());
}

TEST_F(CharacterManagerTest, UnpaidOrderCountsForTheTutorialAndALostBattleUsesTheQueueUp) {
  PlayerPrefs::SetInt("LEVEL", 0);
  GameModel::Gold = 0;
  // With no gold both orders are refused, yet each raises one of the two tutorial counters.
  manager_->selectUnit(1);
  manager_->selectUnit(0);
  EXPECT_EQ(TutorialController::TrainedSoldiers, 1);
  EXPECT_EQ(TutorialController::TrainedGoldMiners, 1);
  EXPECT_TRUE(manager_->buildQueue.empty());
  EXPECT_TRUE(warning_->activeSelf());

  GameModel::Gold = 100;
  manager_->selectUnit(2);
  manager_->selectUnit(2);
  // Both orders are already paid when the battle is lost. The two builds need 2 seconds, so by 2.5
  // s the queue has run down as usual, but without making units.
  Manager::gameOver = true;
  engine_.RunSeconds(2.5);
  EXPECT_TRUE(manager_->buildQueue.empty());
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  // The stored level would otherwise be seen by later tests.
  PlayerPrefs::DeleteKey("LEVEL");
}

TEST_F(CharacterManagerTest, AddedGoldShowsItsNoticeForAMoment) {
  GameModel::Gold = 10;
  manager_->AddGold(25, true);
  EXPECT_EQ(GameModel::Gold, 35);
  EXPECT_EQ(manager_->addedGoldNotice, "+25");
  EXPECT_TRUE(notice_->activeSelf());
  // The notice is short: it is gone after 0.75 s. The second call then adds its gold with the flag
  // off and must not bring it back.
  engine_.RunSeconds(0.75);
  EXPECT_FALSE(notice_->activeSelf());
  manager_->AddGold(5, false);
  EXPECT_EQ(GameModel::Gold, 40);
  EXPECT_FALSE(notice_->activeSelf());
}

}  // namespace
}  // namespace tv
