/*
 * Walks the tutorial through a battle by moving the camera, setting the training counters and
 * raising the attack event, and checks the visible objects and the reported state after each move.
 * Build wires the scene by hand for a given location and level. The guide runs for location 0 at
 * level 0, and in the other tested battles it hides its parts. The battle model is static, so it
 * is reset both in Build and after each test.
 */
#include "ui/TutorialController.h"

#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "ui/Inertia.h"

namespace tv {
namespace {

// A castle battle's tutorial objects and a camera whose markers stand at the castles (x 0 and x 100).
struct TutorialFixture : ::testing::Test {
  // One frame lasts 0.05 s, so RunSeconds(1.05) is 21 frames.
  Engine engine{{.frameDelta = 0.05}};
  TutorialController* tutorial = nullptr;
  GameObject* camera = nullptr;
  Text* text = nullptr;

  void Build(int location, int level) {
    // The reset comes first, so that it cannot undo the location and level set next.
    test::ResetBattleModel();
    GameModel::CurrentLocationIndex = location;
    GameModel::SetLevel(level);
    camera = GameObject::Create("Main Camera");
    camera->transform()->SetPosition(glm::vec3(5.f, 10.f, 0.f));
    auto* inertia = camera->AddComponent<Inertia>();
    inertia->_minXPos = GameObject::Create("MinX")->transform();
    inertia->_maxXPos = GameObject::Create("MaxX")->transform();
    inertia->_maxXPos->SetPosition(glm::vec3(100.f, 0.f, 0.f));
    inertia->refObject = camera->transform();
    auto* go = GameObject::Create("TutorialController");
    tutorial = go->AddComponent<TutorialController>();
    GameObject* panel = GameObject::Create("Panel");
    text = panel->AddComponent<Text>();
    tutorial->_tutorialText = text;
    tutorial->_tutorialTextPanel = panel;
    for (auto* h : {&tutorial->_castleIcons, &tutorial->_arrowGoldMiner, &tutorial->_arrowSoldier, &tutorial->_gameUI,
                    &tutorial->_arrowSwipeR, &tutorial->_arrowSwipeL, &tutorial->_unitActions, &tutorial->_arrowAttack})
      *h = GameObject::Create("Part");
    // Five miners would already pass the step that asks for two, so the counters must be zeroed at
    // the start for the steps to wait properly.
    TutorialController::TrainedGoldMiners = 5;  // left over from an earlier battle
    TutorialController::TrainedSoldiers = 5;
    engine.Step();
    // Done after the first step, so the component has been through one frame before it is switched
    // off.
    inertia->SetEnabled(false);  // the test moves the camera itself
  }
  void MoveCamera(float x) {
    camera->transform()->SetPosition(glm::vec3(x, 10.f, 0.f));
    engine.Step();
  }
  // Reads the object's own flag and ignores whether a parent is hidden.
  bool Shown(const Handle<GameObject>& h) const { return h->activeSelf(); }
  void TearDown() override { test::ResetBattleModel(); }
};

TEST_F(TutorialFixture, LeadsThroughSwipeMinersSoldiersAndAttackInOrder) {
  Build(0, 0);
  EXPECT_EQ(TutorialController::TrainedGoldMiners, 0);
  EXPECT_EQ(TutorialController::TrainedSoldiers, 0);
  EXPECT_FALSE(Shown(tutorial->_unitActions));
  engine.RunSeconds(0.2);
  EXPECT_FALSE(Shown(tutorial->_gameUI));
  engine.RunSeconds(1.4);
  EXPECT_EQ(TutorialController::Report(), "TutorialSwipeLR");
  EXPECT_EQ(text->text, "Swipe!");
  EXPECT_TRUE(Shown(tutorial->_arrowSwipeR));
  EXPECT_TRUE(Shown(tutorial->_castleIcons));
  MoveCamera(2.f);  // the player's castle first: nothing
  EXPECT_EQ(tutorial->state(), TutorialController::State::TutorialSwipeLR);
  // The swipe step wants the far castle first and the player's castle second. Neither has to be
  // hit exactly: 95 counts for the marker at 100, and 2 for the one at 0.
  MoveCamera(95.f);
  EXPECT_FALSE(Shown(tutorial->_arrowSwipeR));
  EXPECT_TRUE(Shown(tutorial->_arrowSwipeL));
  MoveCamera(2.f);
  EXPECT_EQ(tutorial->state(), TutorialController::State::NoAction);
  EXPECT_FALSE(Shown(tutorial->_tutorialTextPanel));
  // Between two steps the state is NoAction, and the next step begins only after a pause.
  engine.RunSeconds(1.1);
  EXPECT_EQ(TutorialController::Report(), "BuildGoldMiner");
  EXPECT_TRUE(Shown(tutorial->_gameUI));
  EXPECT_EQ(text->text, "Train 2 Gold Miners");
  TutorialController::TrainedSoldiers = 3;  // soldiers first: the miner step still waits
  // One miner is still short of two, so two more seconds must not move the tutorial on.
  TutorialController::TrainedGoldMiners = 1;
  engine.RunSeconds(2.0);
  EXPECT_EQ(TutorialController::Report(), "BuildGoldMiner");
  TutorialController::TrainedGoldMiners = 2;
  // This frame lets the controller see the second miner. The pause follows, and then the soldier
  // step finds its three soldiers already trained.
  engine.Step();
  engine.RunSeconds(1.05);
  engine.Step();  // the soldier step ends in its first frame
  EXPECT_EQ(tutorial->state(), TutorialController::State::NoAction);
  EXPECT_FALSE(Shown(tutorial->_arrowSoldier));
  engine.RunSeconds(26.0);
  EXPECT_TRUE(Shown(tutorial->_unitActions)) << "the Attack and Defend buttons come back after 26 s";
  GameModel::OnPlayerAttackStart.Invoke();  // 26.5 s: ignored
  engine.RunSeconds(1.0);
  EXPECT_EQ(TutorialController::Report(), "Attack");
  EXPECT_TRUE(Shown(tutorial->_arrowAttack));
  EXPECT_FALSE(Shown(tutorial->_tutorialTextPanel));
  // Only an attack ordered during the attack step finishes the tutorial, which is why the event is
  // raised a second time.
  GameModel::OnPlayerAttackStart.Invoke();
  EXPECT_EQ(TutorialController::Report(), "finished");
  EXPECT_FALSE(Shown(tutorial->_arrowAttack));
}

TEST_F(TutorialFixture, AnyOtherBattleHidesEverythingAndLeavesTheButtonsAlone) {
  struct Case {
    // The first case has the right level at the wrong location, the second the right location at
    // the wrong level, and the third has neither.
    int location, level;
  } cases[] = {{1, 0}, {0, 1}, {5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("location " + std::to_string(c.location) + " level " + std::to_string(c.level));
    Build(c.location, c.level);
    EXPECT_EQ(TutorialController::TrainedSoldiers, 0) << "the counters reset at every battle start";
    engine.RunSeconds(3.0);
    for (auto* h : {&tutorial->_tutorialTextPanel, &tutorial->_castleIcons, &tutorial->_arrowGoldMiner,
                    &tutorial->_arrowSoldier, &tutorial->_arrowSwipeR, &tutorial->_arrowSwipeL, &tutorial->_arrowAttack})
      EXPECT_FALSE(Shown(*h));
    EXPECT_TRUE(Shown(tutorial->_gameUI));
    EXPECT_TRUE(Shown(tutorial->_unitActions));
    EXPECT_EQ(TutorialController::Report(), "-");
    EXPECT_EQ(GameModel::OnPlayerAttackStart.count(), 0u) << "no subscription outside the tutorial";
    // Each round builds a whole new scene, so the old controller is removed before the next one
    // starts.
    Object::Destroy(tutorial->gameObject());
    engine.Step();
  }
}

TEST_F(TutorialFixture, ItsSubscriptionLeavesWithItEvenAfterTheBattleChanged) {
  Build(0, 0);
  EXPECT_EQ(GameModel::OnPlayerAttackStart.count(), 1u);
  GameModel::SetLevel(2);  // the test of the original unsubscribe would now fail
  // Dropping the listener must not depend on the battle still being a tutorial one. The level is 2
  // by now, and the count must still fall from 1 to 0.
  tutorial->SetEnabled(false);
  EXPECT_EQ(GameModel::OnPlayerAttackStart.count(), 0u);
}

}  // namespace
}  // namespace tv
