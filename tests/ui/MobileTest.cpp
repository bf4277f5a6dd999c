/*
 * Checks the battle's on-screen buttons: the deploy toggle, the hiding of the button group and the
 * camera pan flags. The test hands the component no pointers to its buttons, so the link is what
 * those objects are called. Mode flags and menus are statics, which the fixture resets around each
 * test.
 */
#include "ui/Mobile.h"

#include <gtest/gtest.h>

#include "model/CharacterManager.h"
#include "model/Manager.h"
#include "model/Settings.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace tv {
namespace {

struct MobileFixture : ::testing::Test {
  Engine engine;
  Mobile* mobile = nullptr;
  Image* deploy = nullptr;
  GameObject* buttons = nullptr;
  void SetUp() override {
    Mobile::camEnabled = true;
    Mobile::deployMode = false;
    // Both button objects exist before Mobile runs its first frame, which is the step at the end
    // of this method.
    buttons = GameObject::Create("Buttons");
    deploy = GameObject::Create("Deploy units button")->AddComponent<Image>();
    mobile = GameObject::Create("Mobile")->AddComponent<Mobile>();
    engine.Step();
  }
  void TearDown() override {
    // The two menu statics can point to objects of this fixture's engine, so they are emptied
    // before that engine goes away.
    Manager::StartMenu = nullptr;
    Manager::victory = Manager::gameOver = false;
    Settings::settingsMenuStatic = nullptr;
    Mobile::camEnabled = true;
    Mobile::deployMode = false;
  }
};

TEST_F(MobileFixture, TheDeployButtonPressedTwiceLeavesEverythingAsItWas) {
  mobile->toggleDeployMode();
  EXPECT_TRUE(Mobile::deployMode);
  EXPECT_EQ(deploy->color, Color(1.f, 0.f, 0.f, 1.f));
  // The camera is locked while deploy mode is on, and the second press has to release it again.
  EXPECT_FALSE(Mobile::camEnabled);
  mobile->toggleDeployMode();
  EXPECT_FALSE(Mobile::deployMode);
  EXPECT_EQ(deploy->color, Color(1.f));
  EXPECT_TRUE(Mobile::camEnabled);
}

TEST_F(MobileFixture, TheTouchButtonsShowOnlyWhileTheBattleRunsWithTheMenuClosed) {
  GameObject* start = GameObject::Create("Start panel");
  GameObject* menu = GameObject::Create("Settings menu");
  Manager::StartMenu = start;
  Settings::settingsMenuStatic = menu;
  // The first four rows each set one blocking condition alone, so a condition that gets ignored
  // shows up by itself; the last row sets none.
  struct Case {
    bool startShown, victory, gameOver, menuShown, buttonsShown;
  } cases[] = {{true, false, false, false, false}, {false, true, false, false, false},
               {false, false, true, false, false}, {false, false, false, true, false},
               {false, false, false, false, true}};
  for (const Case& c : cases) {
    start->SetActive(c.startShown);
    menu->SetActive(c.menuShown);
    Manager::victory = c.victory;
    Manager::gameOver = c.gameOver;
    engine.Step();
    EXPECT_EQ(buttons->activeSelf(), c.buttonsShown) << c.startShown << c.victory << c.gameOver << c.menuShown;
  }
}

TEST_F(MobileFixture, PanFlagsFollowTheirDirectionAndIgnoreAnyOtherText) {
  mobile->moveCameraButtonDown("right");
  mobile->moveCameraButtonDown("up");
  mobile->moveCameraButtonDown("sideways");
  // The flags are independent: "up" does not clear "right", and a release clears its own direction
  // alone.
  EXPECT_TRUE(mobile->moveRight && mobile->moveUp);
  EXPECT_FALSE(mobile->moveLeft || mobile->moveDown);
  mobile->moveCameraButtonUp("right");
  EXPECT_FALSE(mobile->moveRight);
  EXPECT_TRUE(mobile->moveUp);
}

}  // namespace
}  // namespace tv
