/*
 * Checks which panels GameUI shows and hides, and what it writes for level, date and gold. Every
 * panel is a plain object kept in a map by field name, so a test can call methods by name and
 * compare the whole set of hidden panels with the expected one. The first engine step runs the
 * start-up switching; after it the calls take effect at once, without further steps.
 */
#include "ui/GameUI.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace tv {
namespace {

// The panels GameUI switches, by field name.
const char* const kPanels[] = {"_gameUI",          "_victoryUI",  "_youLostUI",      "_battleUI",
                               "_pauseUI",         "_blackLoadingOverlay", "_blackLoadingTemp", "_healingTutorial",
                               "HealthBarGlow",    "_canvasUI",   "_mainCamera",     "_sniperUI",
                               "_rocketUI",        "_airstrikeUI", "_premiumButtons"};

class GameUITest : public testing::Test {
 protected:
  GameUITest() {
    PlayerPrefs::SetInt("LEVEL", 3);
    GameObject* host = GameObject::Create("Canvas");
    ui = host->AddComponent<GameUI>();
    // Looking up a name missing from kPanels would add a null entry, which Hidden and ShowAll then
    // dereference. A new panel therefore needs both an entry in kPanels and an assignment below.
    for (const char* field : kPanels) panels[field] = GameObject::Create(std::string("Panel") + field);
    ui->_gameUI = panels["_gameUI"];
    ui->_victoryUI = panels["_victoryUI"];
    ui->_youLostUI = panels["_youLostUI"];
    ui->_battleUI = panels["_battleUI"];
    ui->_pauseUI = panels["_pauseUI"];
    ui->_blackLoadingOverlay = panels["_blackLoadingOverlay"];
    ui->_blackLoadingTemp = panels["_blackLoadingTemp"];
    ui->_healingTutorial = panels["_healingTutorial"];
    ui->HealthBarGlow = panels["HealthBarGlow"];
    ui->_canvasUI = panels["_canvasUI"];
    ui->_mainCamera = panels["_mainCamera"];
    ui->_sniperUI = panels["_sniperUI"];
    ui->_rocketUI = panels["_rocketUI"];
    ui->_airstrikeUI = panels["_airstrikeUI"];
    ui->_premiumButtons = panels["_premiumButtons"];
    gold = GameObject::Create("Gold")->AddComponent<Text>();
    level = GameObject::Create("Level")->AddComponent<Text>();
    date = GameObject::Create("Date")->AddComponent<Text>();
    ui->_goldText = gold;
    ui->_levelText = level;
    ui->_dateText = date;
  }

  // Finds the method through reflection, so a renamed or unregistered method fails here with its
  // name. The ASSERT leaves only this helper; the calling test goes on.
  void Call(const std::string& method) {
    const MethodInfo* m = TypeOf(ui)->FindMethod(method);
    ASSERT_NE(m, nullptr) << method;
    m->Call(ui, std::monostate{});
  }
  // Looks at each panel's own switch, not at its parents.
  std::set<std::string> Hidden() {
    std::set<std::string> out;
    for (auto& [field, go] : panels)
      if (!go->activeSelf()) out.insert(field);
    return out;
  }
  void ShowAll() {
    for (auto& [field, go] : panels) go->SetActive(true);
  }

  Engine engine;
  LogCapture log;
  GameUI* ui = nullptr;
  Text* gold = nullptr;
  Text* level = nullptr;
  Text* date = nullptr;
  std::map<std::string, GameObject*> panels;
};

TEST_F(GameUITest, StartShowsTheOverlayHidesTheModePanelsAndWritesLevelAndDate) {
  // Replaces the fixture's level before the first step, which is when the texts are written. Level
  // 15 reads 13, and its 60 days give February 1.
  PlayerPrefs::SetInt("LEVEL", 15);
  engine.Step();
  EXPECT_EQ(GameUI::Instance.get(), ui);
  EXPECT_EQ(Hidden(), (std::set<std::string>{"_blackLoadingTemp", "_sniperUI", "_rocketUI", "_healingTutorial"}));
  EXPECT_EQ(level->text, "关卡 13");
  EXPECT_EQ(date->text, "February 1 2070");
  EXPECT_TRUE(log.Contains("monthsInt = 2"));
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "GameUI"));
}

TEST_F(GameUITest, EachPanelSetHidesAndShowsItsPanelsInOrder) {
  // The six panels that the battle, pause, victory and defeat screens all switch off; each of them
  // then turns on at most one again.
  const std::set<std::string> disable = {"_gameUI", "_battleUI", "_sniperUI", "_rocketUI", "_healingTutorial",
                                         "_pauseUI"};
  // Takes the set by value, so the shared one stays unchanged for the other rows.
  auto without = [](std::set<std::string> s, std::initializer_list<const char*> shown) {
    for (const char* f : shown) s.erase(f);
    return s;
  };
  struct Case {
    std::vector<std::string> calls;
    std::set<std::string> hidden;  // starting from every panel shown
  } cases[] = {
      {{"SetBattleUI"}, without(disable, {"_battleUI"})},
      {{"ReturnToBattleUI"}, [&] {
         auto s = without(disable, {"_battleUI"});
         s.insert({"_premiumButtons", "_airstrikeUI"});
         return s;
       }()},
      {{"SetPausedUI"}, without(disable, {"_pauseUI"})},
      {{"SetVictoryUI"}, disable},
      {{"SetYouLostUI"}, disable},
      {{"SetRocketMode"}, {"_battleUI", "_premiumButtons"}},
      {{"SetSniperMode"}, {"_battleUI", "_premiumButtons", "_airstrikeUI"}},
      {{"SetAirstrikeMode"}, {"_battleUI", "_premiumButtons", "_sniperUI"}},
      {{"SetHealingBuffMode"}, {"_premiumButtons", "_airstrikeUI"}},
      {{"HideHealingBuffMode"}, {"_healingTutorial", "HealthBarGlow", "_airstrikeUI"}},
      {{"SetNoUIMode"}, {"_battleUI", "_premiumButtons", "_sniperUI", "_airstrikeUI"}},
      // Later steps win: of sniper and airstrike only the airstrike stays; rocket leaves the sniper panel on.
      {{"SetSniperMode", "SetAirstrikeMode"}, {"_battleUI", "_premiumButtons", "_sniperUI"}},
      {{"SetSniperMode", "SetRocketMode"}, {"_battleUI", "_premiumButtons", "_airstrikeUI"}},
      {{"SetSniperMode", "SetRocketMode", "SetBattleUI"}, [&] {
         auto s = without(disable, {"_battleUI"});
         s.insert({"_premiumButtons", "_airstrikeUI"});
         return s;
       }()},
      {{"SetNoUIMode", "ActivatePremiumButtons"}, {"_battleUI", "_sniperUI", "_airstrikeUI"}},
  };
  engine.Step();
  for (const auto& c : cases) {
    // Each row starts with everything visible, so the result shows exactly what its calls hid. A
    // panel a mode does not touch stays on, such as the sniper panel in rocket mode.
    ShowAll();
    for (const auto& call : c.calls) Call(call);
    std::string name;
    for (const auto& call : c.calls) name += call + " ";
    EXPECT_EQ(Hidden(), c.hidden) << name;
  }
}

// Pausing has to remember the panels of the current mode and resuming has to restore them exactly,
// whichever mode it was.
TEST_F(GameUITest, ResumingInsideAModeBringsBackItsPanelsNotOnlyTheBattlePanel) {
  struct Case {
    const char* mode;
  } cases[] = {{"SetBattleUI"}, {"SetSniperMode"}, {"SetRocketMode"}, {"SetAirstrikeMode"},
               {"SetHealingBuffMode"}, {"SetNoUIMode"}};
  engine.Step();
  for (const Case& c : cases) {
    for (auto& [field, go] : panels) go->SetActive(false);
    Call("SetBattleUI");
    // SetBattleUI does not bring the premium buttons back, so they are switched on by hand; modes
    // that hide them then make a visible difference in the snapshot.
    panels["_premiumButtons"]->SetActive(true);
    Call(c.mode);
    const std::set<std::string> before = Hidden();
    Call("SetPausedUI");
    EXPECT_TRUE(panels["_pauseUI"]->activeSelf()) << c.mode;
    EXPECT_FALSE(panels["_sniperUI"]->activeSelf()) << c.mode;
    Call("SetResumedUI");
    EXPECT_EQ(Hidden(), before) << c.mode;
  }
  // Without a pause before it, resuming is the battle panel.
  Call("SetResumedUI");
  // The last mode in the loop left the battle panel hidden, so it is this second resume that shows
  // it, and the remembered panels are not used twice.
  EXPECT_TRUE(panels["_battleUI"]->activeSelf());
}

TEST_F(GameUITest, CoversShowOnlyWhenAsked) {
  engine.Step();
  panels["_blackLoadingOverlay"]->SetActive(false);
  Call("SetBlackLoadingTemp");
  EXPECT_TRUE(panels["_blackLoadingTemp"]->activeSelf());
  // The two covers are independent: asking for the temporary one must not bring up the overlay.
  EXPECT_FALSE(panels["_blackLoadingOverlay"]->activeSelf());
  Call("SetBlackOverlay");
  EXPECT_TRUE(panels["_blackLoadingOverlay"]->activeSelf());
  // Without an overlay the restart goes on without one.
  ui->_blackLoadingOverlay = nullptr;
  // Nothing is checked after this call; the test passes if it returns with the reference missing.
  Call("SetBlackOverlay");
}

TEST_F(GameUITest, GoldDisplayShowsTheStoredGoldTimesTwoAndAHalf) {
  engine.Step();
  GameModel::Gold = 101;
  ui->UpdateGold();
  EXPECT_EQ(gold->text, "252");
  // Only the text is scaled, and the stored amount has to stay as it was: 101 shows 252 but
  // remains 101.
  EXPECT_EQ(GameModel::Gold, 101);
  GameModel::Gold = 0;
  ui->UpdateGold();
  EXPECT_EQ(gold->text, "0");
}

TEST_F(GameUITest, AMissingRequiredPanelIsReportedOnceAndItsStepsSkipped) {
  ui->_pauseUI = nullptr;
  ui->_rocketUI = nullptr;
  engine.Step();
  // Both missing fields are named in a single warning, in this order.
  EXPECT_EQ(log.Count(LogLevel::Warning, "no scene reference for _pauseUI, _rocketUI"), 1);
  Call("SetPausedUI");
  Call("SetRocketMode");
  // Just the step for the missing panel is left out; the rest of the switch still runs and hides
  // the battle panel.
  EXPECT_FALSE(panels["_battleUI"]->activeSelf());
}

}  // namespace
}  // namespace tv
