/*
 * Checks the tab bar of the unit shop and the lock on a single tab, both of which depend on the
 * player level stored in PlayerPrefs. Build stores the level and wires a new bar, and Shown turns
 * its eight parts into a row of flags to compare with a table. The marks for new tabs are
 * remembered in PlayerPrefs as well, so what a bar shows depends on the bars before it.
 */
#include "ui/UnitsSelectTabs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/EnableTabOnLevel.h"

namespace tv {
namespace {

class UnitsSelectTabsTest : public testing::Test {
 protected:
  // Builds the tab bar; it starts with the next frame.
  void Build(int level) {
    PlayerPrefs::SetInt("LEVEL", level);
    tabs = GameObject::Create("Tabs")->AddComponent<UnitsSelectTabs>();
    for (auto* h : {&tabs->_unitsMelee, &tabs->_unitsPistol, &tabs->_unitsProjectile, &tabs->_unitsRifle,
                    &tabs->_unitsMisc, &tabs->_squareNewTabProjectile, &tabs->_squareNewTabRifle,
                    &tabs->_squareNewTabPistol})
      *h = GameObject::Create("Part");
  }
  // The shown parts, in field order: melee, pistol, projectile, rifle, misc, then the projectile, rifle and
  // pistol marks.
  std::vector<bool> Shown() const {
    // The order of this list fixes the meaning of every flag row in the tables below, so the two
    // must change together.
    std::vector<bool> out;
    for (auto* h : {&tabs->_unitsMelee, &tabs->_unitsPistol, &tabs->_unitsProjectile, &tabs->_unitsRifle,
                    &tabs->_unitsMisc, &tabs->_squareNewTabProjectile, &tabs->_squareNewTabRifle,
                    &tabs->_squareNewTabPistol})
      out.push_back((*h)->activeSelf());
    return out;
  }

  Engine engine;
  UnitsSelectTabs* tabs = nullptr;
};

TEST_F(UnitsSelectTabsTest, ANewMarkShowsInTheFirstBattleAtLevelsThreeFiveAndTen) {
  using V = std::vector<bool>;
  // Level 3 marks the pistol tab (last flag), level 5 the projectile tab and level 10 the rifle
  // tab. Level 4 marks none and stores no key.
  struct Case {
    int level;
    V shown;
    bool stored;
  } cases[] = {
      {3, V{1, 0, 0, 0, 0, 0, 0, 1}, true},
      {5, V{1, 0, 0, 0, 0, 1, 0, 0}, true},
      {10, V{1, 0, 0, 0, 0, 0, 1, 0}, true},
      {4, V{1, 0, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    Build(c.level);
    engine.Step();
    EXPECT_EQ(Shown(), c.shown) << c.level;
    EXPECT_EQ(PlayerPrefs::HasKey("TAB_SHOWN" + std::to_string(c.level)), c.stored) << c.level;
    // The next battle scene at the same level shows no mark.
    Build(c.level);
    engine.Step();
    EXPECT_EQ(Shown(), (V{1, 0, 0, 0, 0, 0, 0, 0})) << c.level;
  }
}

TEST_F(UnitsSelectTabsTest, EachTabShowsOnlyItsGroupAndHidesTheMarks) {
  using V = std::vector<bool>;
  Build(3);
  engine.Step();
  // Melee is the tab the bar starts on, so it comes last, where selecting it is a visible change.
  struct Case {
    const char* method;
    V shown;
  } cases[] = {
      {"SetTabPistol", V{0, 1, 0, 0, 0, 0, 0, 0}},     {"SetTabProjectile", V{0, 0, 1, 0, 0, 0, 0, 0}},
      {"SetTabRifle", V{0, 0, 0, 1, 0, 0, 0, 0}},      {"SetTabMisc", V{0, 0, 0, 0, 1, 0, 0, 0}},
      {"SetTabMelee", V{1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Switched on again before each call, so every method has to hide a mark and not just the
    // first one.
    tabs->_squareNewTabRifle->SetActive(true);
    // The methods are called by name through reflection, so renaming one breaks this test at run
    // time and not at compile time.
    TypeOf(tabs)->FindMethod(c.method)->Call(tabs, std::monostate{});
    EXPECT_EQ(Shown(), c.shown) << c.method;
  }
}

TEST(EnableTabOnLevel, BelowItsLevelTheTabIsLockedAndItsIconsAndLabelsDimmed) {
  struct Case {
    int level;
    bool locked;
  } cases[] = {{4, true}, {5, false}, {9, false}};
  for (const auto& c : cases) {
    // Each case gets its own engine, so no tab from the previous level is around.
    Engine engine;
    PlayerPrefs::SetInt("LEVEL", c.level);
    GameObject* tab = GameObject::Create("Tab");
    auto* backdrop = tab->AddComponent<Image>();
    auto* button = tab->AddComponent<Button>();
    auto* icon = GameObject::Create("Icon", tab->transform())->AddComponent<Image>();
    // The label sits on an inactive child, so the dimming must reach hidden children too.
    GameObject* hidden = GameObject::Create("Hidden", tab->transform());
    auto* label = hidden->AddComponent<Text>();
    hidden->SetActive(false);
    tab->AddComponent<EnableTabOnLevel>()->_neededLevel = 5;
    // Read before the first frame, because a locked tab changes the colour in it.
    const Color labelColor = label->color;
    engine.Step();
    const Color dim(1.f, 1.f, 1.f, 0.3f);
    EXPECT_EQ(button->interactable, !c.locked) << c.level;
    EXPECT_EQ(icon->color, c.locked ? dim : Color(1.f)) << c.level;
    EXPECT_EQ(label->color, c.locked ? dim : labelColor) << c.level;
    EXPECT_EQ(backdrop->color, Color(1.f)) << c.level;  // the tab's own picture is left alone
  }
}

}  // namespace
}  // namespace tv
