/*
 * Checks the question asked before quitting and the button that advertises other apps. The quit
 * tests feed the Escape key through the input system and answer through a fake alert. The button
 * tests script the random draws, so that both the decision to show and the choice of entry are
 * known in advance.
 */
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "services/GameQuitDialog.h"
#include "services/MoreAppsButton.h"
#include "ServicesTestSupport.h"

namespace tv {
namespace {

using QuitDialogTest = test::ServicesFixture;

TEST_F(QuitDialogTest, BackOpensOneAlertAndOnlyAnAnswerOtherThanCancelQuits) {
  GameObject::Create("GameQuitDialog")->AddComponent<GameQuitDialog>();
  engine.Step();
  // The key is released in a frame of its own, so that the next call is a new press and not one
  // long hold.
  auto pressBack = [&] {
    InputFeed::Key(KeyCode::Escape, true);
    engine.Step();
    InputFeed::Key(KeyCode::Escape, false);
    engine.Step();
  };
  pressBack();
  pressBack();  // the alert is open: no second one
  EXPECT_EQ(fakes->log->Count("alert.Show Torvaline|Are you sure you want to quit?|Ok|Cancel"), 1);
  fakes->alert->Press("Cancel");
  EXPECT_FALSE(engine.quitRequested());
  // Cancel must leave the dialog ready to ask again, which raises the count to 2.
  pressBack();
  EXPECT_EQ(fakes->log->Count("alert.Show Torvaline|Are you sure you want to quit?|Ok|Cancel"), 2);
  fakes->alert->Press("Later");  // any label but "Cancel"
  EXPECT_TRUE(engine.quitRequested());
}

class MoreAppsTest : public test::ServicesFixture {
 protected:
  MoreAppsButton* StartButton() {
    GameObject* go = GameObject::Create("MoreAppsButton");
    auto* b = go->AddComponent<MoreAppsButton>();
    b->_image = go->AddComponent<Image>();
    b->_sprites = {"Star", "Heart"};
    b->_urls = {"https://torvaline.example/a", "https://torvaline.example/b"};
    // The sprites and addresses must be in place before this frame, in which the button starts and
    // chooses its entry.
    engine.Step();
    return b;
  }
};

TEST_F(MoreAppsTest, ShownFromTheFourthStartAtLevelNineOnADrawAboveOneHalf) {
  struct Case {
    int start, level;
    float draw;  // -1: no draw is made
    bool shown;
  } cases[] = {
      {1, 9, -1, false}, {2, 9, -1, false}, {3, 9, -1, false}, {4, 8, -1, false},
      {4, 9, 0.5f, false}, {4, 9, 0.51f, true}, {5, 9, 0.51f, true},
  };
  Consent(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.level) + " " + std::to_string(c.draw));
    // The start itself adds one, so storing 3 makes this the fourth start.
    MoreAppsButton::_levelLoadCounter = c.start - 1;
    GameModel::SetLevel(c.level);
    // The whole number 1 picks the second entry, "Heart" and its page. The fraction decides on
    // showing: 0.5 is not enough, 0.51 is.
    ScriptedRandom draws({1}, c.draw >= 0 ? std::initializer_list<float>{c.draw} : std::initializer_list<float>{});
    MoreAppsButton* b = StartButton();
    EXPECT_EQ(draws.floatsLeft(), 0);
    EXPECT_EQ(b->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(MoreAppsButton::Instance.get(), b);
    if (c.shown) {
      EXPECT_EQ(b->_image->sprite, "Heart");
      LogCapture log;
      b->OnPressMoreApps();
      EXPECT_TRUE(log.Contains("OpenURL https://torvaline.example/b"));
      EXPECT_EQ(fakes->log->Last("analytics.LogEvent"), "OPEN MOREAPPS https://torvaline.example/b");
    }
  }
  // An entry without its page stays hidden.
  MoreAppsButton::_levelLoadCounter = 10;
  // Start count, level and draw would all let the button show, but entry 1 has a sprite and no
  // address, as `_urls` holds just entry 0.
  ScriptedRandom draws({1}, {0.9f});
  GameObject* go = GameObject::Create("MoreAppsButton");
  auto* b = go->AddComponent<MoreAppsButton>();
  b->_image = go->AddComponent<Image>();
  b->_sprites = {"Star", "Heart"};
  b->_urls = {"https://torvaline.example/a"};
  engine.Step();
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace tv
