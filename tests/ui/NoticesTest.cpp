/*
 * Covers the notice that stops the game clock, the notification window that does not, and the
 * colour choice screen. A notice goes from NotificationIntegration to the fixture's
 * NotificationUI, whose window stays up until OK is pressed. A colour choice goes from a swatch
 * press into PlayerPrefs, and Next then stores a flag and loads the battle. Components have their
 * fields filled right after AddComponent, before any frame runs, and the static instances are
 * cleared afterwards.
 */
#include <gtest/gtest.h>

#include "model/GameModel.h"
#include "model/MaterialsSettings.h"
#include "services/NotificationIntegration.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "ui/ColorSelectButton.h"
#include "ui/ColorSelectController.h"
#include "ui/NotificationUI.h"
#include "ui/NotificationWindow.h"

namespace tv {
namespace {

struct NoticeFixture : ::testing::Test {
  Engine engine{{.frameDelta = 0.01}};
  NotificationUI* notice = nullptr;
  Text* label = nullptr;
  void SetUp() override {
    GameObject* go = GameObject::Create("NotificationUI");
    notice = go->AddComponent<NotificationUI>();
    notice->_window = GameObject::Create("Window");
    label = notice->_window->AddComponent<Text>();
    notice->_text = label;
  }
  void TearDown() override { NotificationUI::Instance = nullptr; }
};

TEST_F(NoticeFixture, ANoticeInTheFirstSecondIsDroppedLaterOneHoldsTheClockUntilOk) {
  // Exactly 1.00 s is still too early for a notice; the 1.05 s reached further down is late
  // enough.
  engine.RunFrames(100);  // 1.00 s since the scene began
  EXPECT_FALSE(notice->IsUIActive());
  NotificationIntegration::ShowNotification("Notice", "Add soldiers first", "Okey!");
  EXPECT_FALSE(notice->IsUIActive()) << "dropped, not delayed";
  engine.RunFrames(5);
  EXPECT_FALSE(notice->IsUIActive());
  NotificationIntegration::ShowNotification("Notice", "Add soldiers first", "Okey!");
  EXPECT_TRUE(notice->IsUIActive());
  EXPECT_EQ(label->text, "Add soldiers first");
  const float held = Time::time();
  // Frames go on while game time stands still, so nothing that waits on game time could close the
  // window; the OK call has to.
  engine.RunFrames(50);
  EXPECT_FLOAT_EQ(Time::time(), held);
  notice->OnButtonOk();
  EXPECT_FALSE(notice->IsUIActive());
  engine.RunFrames(10);
  EXPECT_NEAR(Time::time(), held + 0.1f, 1e-4f);
}

TEST(NotificationWindow, ShowsItsTextWithoutPausing) {
  Engine engine;
  auto* window = GameObject::Create("NotificationWindow")->AddComponent<NotificationWindow>();
  window->_window = GameObject::Create("Window");
  auto* text = window->_window->AddComponent<Text>();
  window->_notificationText = text;
  engine.RunFrames(2);
  // The component hides its window by itself at the start; nothing in the test does it.
  EXPECT_FALSE(window->_window->activeSelf());
  window->ShowNotification("Unlocked The Levant !");
  EXPECT_TRUE(window->_window->activeSelf());
  EXPECT_EQ(text->text, "Unlocked The Levant !");
  EXPECT_EQ(Time::timeScale(), 1.f);
  window->OnButtonOk();
  EXPECT_FALSE(window->_window->activeSelf());
}

struct ColourChoice : ::testing::Test {
  Engine engine;
  ColorSelectController* controller = nullptr;
  std::vector<ColorSelectButton*> swatches;
  // The number of colours and the swatch indices are given separately so that a swatch can point
  // past the table: n materials allow the indices 0 to n - 1.
  void Build(int colours, std::vector<int> indices) {
    auto* table = GameObject::Create("MaterialsSettings")->AddComponent<MaterialsSettings>();
    for (int i = 0; i < colours; ++i) table->Materials.push_back(std::make_shared<Material>());
    GameObject* go = GameObject::Create("ColorSelectController");
    controller = go->AddComponent<ColorSelectController>();
    controller->_loadingUI = GameObject::Create("Loading");
    for (int index : indices) {
      auto* swatch = GameObject::Create("Swatch " + std::to_string(index))->AddComponent<ColorSelectButton>();
      swatch->_index = index;
      swatch->_selectGraphic = GameObject::Create("Mark");
      swatches.push_back(swatch);
    }
    // Frames run only after everything is wired up, so the table is there when the swatches and
    // the controller start.
    engine.RunFrames(3);
  }
  void TearDown() override {
    ColorSelectController::Instance = nullptr;
    MaterialsSettings::Instance = nullptr;
  }
};

TEST_F(ColourChoice, APickIsStoredAtOnceAndMarkedNextStoresTheFlagAndLoadsTheBattle) {
  Build(4, {0, 1, 2, 3});
  // Nothing has been picked yet, and swatch 0 carries the mark.
  EXPECT_TRUE(swatches[0]->_selectGraphic->activeSelf());
  EXPECT_FALSE(controller->_loadingUI->activeSelf());
  int raised = 0;
  ColorSelectController::OnColorSelected.Add(controller, [&] { ++raised; });
  swatches[3]->OnPress();
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("PLAYER_COLOR_SET")) << "leaving now keeps the colour, not the flag";
  EXPECT_EQ(raised, 1);
  for (size_t i = 0; i < swatches.size(); ++i) EXPECT_EQ(swatches[i]->_selectGraphic->activeSelf(), i == 3) << i;
  controller->OnButtonNext();
  EXPECT_TRUE(controller->_loadingUI->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYER_COLOR_SET"), 1);
  // The load takes effect in the next frame, so the panel and the flag are checked before this
  // step and the scene after it.
  engine.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
}

TEST_F(ColourChoice, AChosenColourGoesStraightOnAndASwatchPastTheTableIsAnError) {
  LogCapture log;
  // The flag and the log capture come before Build, because the frames run in there already start
  // the controller and move on to the battle.
  GameModel::SetPlayerColorSet(true);
  Build(2, {0, 1, 5});
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game") << "the screen is never seen again";
  // Two materials allow indices 0 and 1, so 5 is reported, once and not in every frame.
  EXPECT_EQ(log.Count("swatch 'Swatch 5' has colour 5"), 1);
}

}  // namespace
}  // namespace tv
