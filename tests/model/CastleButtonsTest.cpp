// The castle battle's unit buttons: one per kind the location offers, prices as stored, the queue count, the grey
// state and the selection outline, and trained units that deliver at the player's gate.
#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "campaign/LocationInfo.h"
#include "model/CharacterManager.h"
#include "model/PlayerCastleVisuals.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/buttonStats.h"
#include "units/Character.h"

namespace tv {
namespace {

const test::TempAssets& Assets() {
  static test::TempAssets assets;
  [[maybe_unused]] static const bool written = [] {
    assets.Write("scenes/build.json", R"({"scenes": []})");
    assets.Write("resources/Units/Soldier.json", R"({"name": "Soldier", "components": [{"type": "Character"}]})");
    // The paths in buttonStats are relative to the button and must match the children below, which
    // the tests look up by the same names.
    assets.Write("resources/Game/CastleButton.json", R"({"name": "CastleButton", "components": [
      {"type": "Image"}, {"type": "Button"}, {"type": "Outline"},
      {"type": "buttonStats", "BuildQueueVisuals": "Queue", "BuildQueueText": "Queue/Count"}],
      "children": [{"name": "Price", "components": [{"type": "Text"}]},
                   {"name": "Progress", "components": [{"type": "Slider"},
                                                        {"type": "CharacterBuildSliderProgress", "_slider": "Progress"}]},
                   {"name": "Queue", "children": [{"name": "Count", "components": [{"type": "Text"}]}]}]})");
    return true;
  }();
  return assets;
}

// Each test starts with a running shop whose buttons exist and have started. Index i means the
// same kind in the troop list, in the build queue and in the helpers here.
class CastleButtons : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetBattleModel();
    PlayerPrefs::UseMemoryOnly();
    // The location offers 3 of the 4 kinds.
    GameModel::LocationInfo = std::make_shared<LocationInfo>("0_3", 3, 1, 3, 2, "Test", 3, 200, false);
    // The shop is never handed this object or the next one, so their names are what ties them to
    // it; renaming either would break the setup.
    list = GameObject::Create("Character buttons");
    select = GameObject::Create("Character selection button");
    select->AddComponent<Image>();
    shop = GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    shop->button = LoadPrefab("Game/CastleButton");
    shop->highlightSelectedButton = true;
    shop->cursorTexture = "sprites/ui/Sword.png";
    shop->cursorTexture1 = "sprites/ui/Shield.png";
    // Four kinds with different prices, one more than the location offers, so a button made for
    // each troop regardless of the location would show up. Each takes 1 second to train.
    for (int price : {45, 30, 70, 100})
      shop->troops.push_back(Troop{LoadPrefab("Units/Soldier"), price, "sprites/ui/UnitKnight.png", {}, 1.f});
    // The manager starts in this step, before it is asked for buttons. The new buttons then need a
    // step of their own before their state can be checked.
    engine.Step();
    shop->addCharacterButtons();
    engine.Step();  // the buttons start
  }
  void TearDown() override { test::ResetBattleModel(); }

  // Null for a kind that has no button, such as index 3. The two helpers below use the result
  // unchecked, so they take offered kinds only.
  GameObject* ButtonOf(int i) { return shop->troops[i].button.get(); }
  Color ColourOf(int i) { return ButtonOf(i)->GetComponent<Image>()->color; }
  GameObject* Marker(int i) { return ButtonOf(i)->transform()->Find("Queue")->gameObject(); }

  Engine engine{{.assets = Assets().root()}};
  LogCapture log;
  GameObject* list = nullptr;
  GameObject* select = nullptr;
  CharacterManager* shop = nullptr;
};

TEST_F(CastleButtons, OneButtonPerOfferedKindWithItsStoredPriceAndTheFirstOutlined) {
  ASSERT_EQ(list->transform()->children().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    GameObject* b = ButtonOf(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->name(), std::to_string(i));
    EXPECT_EQ(b->transform()->parent(), list->transform());
    EXPECT_EQ(b->transform()->Find("Price")->gameObject()->GetComponent<Text>()->text,
              std::to_string(shop->troops[i].troopCosts));
    EXPECT_EQ(b->GetComponent<Image>()->sprite, "sprites/ui/UnitKnight.png");
    // The first kind counts as selected before anything is pressed, so exactly one outline is on.
    EXPECT_EQ(b->GetComponent<Outline>()->enabled(), i == 0) << i;
    EXPECT_FALSE(Marker(i)->activeSelf()) << i;
    EXPECT_FALSE(b->transform()->Find("Progress")->gameObject()->activeSelf()) << i;
  }
  EXPECT_EQ(shop->troops[3].button.get(), nullptr) << "the fourth kind is not offered here";
}

TEST_F(CastleButtons, OrdersPayAtOnceCountOnTheButtonAndGreyWhatCannotBePaid) {
  GameModel::Gold = 100;
  // Gold was written directly, which updates no button. Adding 0 leaves the amount alone but makes
  // the shop work out the colours again.
  shop->AddGold(0, false);
  EXPECT_EQ(ColourOf(0), Color(1.f));
  EXPECT_EQ(ColourOf(2), Color(1.f));
  ButtonOf(1)->GetComponent<Button>()->Press();
  ButtonOf(1)->GetComponent<Button>()->Press();
  // Two orders at 30 leave 40 of the 100. No step has run since the presses, so payment, queue,
  // count and colours all change within the press itself.
  EXPECT_EQ(GameModel::Gold, 40);
  EXPECT_EQ(shop->buildQueue, (std::vector<int>{1, 1}));
  EXPECT_TRUE(Marker(1)->activeSelf());
  EXPECT_EQ(Marker(1)->transform()->Find("Count")->gameObject()->GetComponent<Text>()->text, "2");
  EXPECT_FALSE(Marker(0)->activeSelf());
  EXPECT_EQ(ColourOf(0), CharacterManager::Grey) << "45 with 40 left";
  EXPECT_EQ(ColourOf(1), Color(1.f)) << "queued";
  EXPECT_EQ(ColourOf(2), CharacterManager::Grey);
  EXPECT_TRUE(ButtonOf(1)->GetComponent<Outline>()->enabled());
  EXPECT_FALSE(ButtonOf(0)->GetComponent<Outline>()->enabled()) << "the outline follows the press";
  // 40 + 30 gives exactly the price of 70, so a kind is payable when the gold equals its price,
  // not only when it exceeds it.
  shop->AddGold(30, false);
  EXPECT_EQ(ColourOf(2), Color(1.f)) << "70 can be paid now";
  // Units are trained one after the other at 1 second each, so both are out after about 2 seconds;
  // the rest is slack for frame rounding.
  engine.RunSeconds(2.2);  // both trained
  EXPECT_FALSE(Marker(1)->activeSelf());
  EXPECT_EQ(ColourOf(1), Color(1.f)) << "30 with 70 left";
}

TEST_F(CastleButtons, ATrainedUnitComesOutAtTheGateAndDeliversThere) {
  Transform* gate = GameObject::Create("Gate")->transform();
  gate->SetPosition(glm::vec3(-34.f, 3.f, 0.f));
  auto* castle = GameObject::Create("Castle")->AddComponent<PlayerCastleVisuals>();
  castle->GatePosPlayer = gate;
  // The castle component gets its start before the order, so the gate is known by the time the
  // unit comes out.
  engine.Step();
  GameModel::Gold = 45;
  ButtonOf(0)->GetComponent<Button>()->Press();
  // Just over the 1 second build time, so the unit is out and is checked soon after it appears.
  engine.RunSeconds(1.2);
  ASSERT_EQ(GameModel::PlayerTroops.size(), 1u);
  Transform* unit = GameModel::PlayerTroops[0].get();
  // The gate stands away from the origin and at height 3, so a unit left at a default position
  // would not match.
  EXPECT_EQ(unit->position(), gate->position());
  EXPECT_EQ(unit->gameObject()->GetComponent<Character>()->_targetResourceGatePosition.get(), gate);
  // The instance is static and would outlast this castle, leaving the next test with a castle that
  // no longer exists.
  PlayerCastleVisuals::Instance = nullptr;
}

// One call switches the mode on and the next switches it off, so the test covers both directions
// and leaves the static flag as it found it. The first check shows that the normal pointer is set
// at the start, before any switch.
TEST_F(CastleButtons, TheSelectionModeTurnsItsButtonRedAndChangesThePointer) {
  EXPECT_EQ(Cursor::image(), "sprites/ui/Sword.png");
  shop->selectCharacters();
  EXPECT_TRUE(CharacterManager::selectionMode);
  EXPECT_EQ(select->GetComponent<Image>()->color, Color(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(Cursor::image(), "sprites/ui/Shield.png");
  shop->selectCharacters();
  EXPECT_EQ(select->GetComponent<Image>()->color, Color(1.f));
  EXPECT_EQ(Cursor::image(), "sprites/ui/Sword.png");
}

}  // namespace
}  // namespace tv
