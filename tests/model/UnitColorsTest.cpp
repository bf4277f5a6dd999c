/*
 * Checks which team material and blade sprite a unit wears, given its side and the player's stored
 * colour. Every unit takes them from one MaterialsSettings table, first by a refresh shortly after
 * its start and later when a colour pick is announced. The tests therefore let some engine time
 * pass before they look at the renderers.
 */
#include "model/UnitColors.h"

#include <gtest/gtest.h>

#include "model/GameModel.h"
#include "model/MaterialsSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/ColorSelectController.h"

namespace tv {
namespace {

struct UnitColorsFixture : ::testing::Test {
  Engine engine;
  MaterialsSettings* table = nullptr;
  void SetUp() override {
    table = GameObject::Create("MaterialsSettings")->AddComponent<MaterialsSettings>();
    // Four entries make 0 to 3 the valid colours; the 9 used further down lies past the end.
    for (int i = 0; i < 4; ++i) {
      table->Materials.push_back(std::make_shared<Material>("Team" + std::to_string(i)));
      table->LightSaberSprites.push_back(std::make_shared<Sprite>(nullptr, "Blade" + std::to_string(i)));
    }
  }
  // The static instance would otherwise still point to a table from an engine that is gone.
  void TearDown() override { MaterialsSettings::Instance = nullptr; }
  struct Unit {
    UnitColors* colours;
    MeshRenderer* body;
    SpriteRenderer* blade;
  };
  Unit Make(bool enemy) {
    GameObject* go = GameObject::Create(enemy ? "Enemy" : "Unit");
    auto* body = go->AddComponent<MeshRenderer>();
    auto* blade = GameObject::Create("Blade")->AddComponent<SpriteRenderer>();
    auto* colours = go->AddComponent<UnitColors>();
    // The lists are filled by hand, and the blade sits on an object of its own, so the component
    // colours just what these lists name.
    colours->_renderers = {body};
    colours->_lazerSwordSpriteRenderers = {blade};
    colours->IsEnemy = enemy;  // as the maker sets it, before the first frame
    return {colours, body, blade};
  }
};

TEST_F(UnitColorsFixture, EachSideWearsItsColourFromOneSharedTable) {
  struct Case {
    bool enemy;
    int stored, worn;
  } cases[] = {{true, 0, 0}, {true, 3, 0}, {false, 0, 0}, {false, 3, 3}};  // allies and the player's own alike
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemy ? "enemy" : "player or ally") + " with stored colour " + std::to_string(c.stored));
    GameModel::SetPlayerColor(c.stored);
    // Two units of the same side are needed to show that they hold the same material object and
    // not equal copies.
    Unit a = Make(c.enemy), b = Make(c.enemy);
    engine.RunSeconds(0.05);  // Refresh runs 0.01 s after start
    EXPECT_EQ(a.body->sharedMaterial, table->Materials[static_cast<size_t>(c.worn)]);
    EXPECT_EQ(a.body->sharedMaterial.get(), b.body->sharedMaterial.get()) << "shared, not copied";
    EXPECT_EQ(a.blade->sprite, table->LightSaberSprites[static_cast<size_t>(c.worn)]);
  }
}

// The event carries no colour, so the pick takes two steps in this order: store the number, then
// announce it, and listeners read the stored one.
TEST_F(UnitColorsFixture, APickRecoloursTheEnabledPlayerAndAllyUnitsOnly) {
  GameModel::SetPlayerColor(0);
  Unit mine = Make(false), enemy = Make(true), asleep = Make(false);
  engine.RunSeconds(0.05);
  // Switched off only after its first refresh, so it already wears colour 0 and must keep it when
  // 2 is picked.
  asleep.colours->SetEnabled(false);
  GameModel::SetPlayerColor(2);
  ColorSelectController::OnColorSelectedInvoke();
  EXPECT_EQ(mine.body->sharedMaterial, table->Materials[2]);
  EXPECT_EQ(enemy.body->sharedMaterial, table->Materials[0]);
  EXPECT_EQ(asleep.body->sharedMaterial, table->Materials[0]);
}

// Both units meet the bad number, yet one warning is expected in total, not one for each unit.
TEST_F(UnitColorsFixture, AStoredColourPastTheTableWearsColourZeroWithOneWarning) {
  LogCapture log;
  GameModel::SetPlayerColor(9);
  Unit a = Make(false), b = Make(false);
  engine.RunSeconds(0.05);
  EXPECT_EQ(a.body->sharedMaterial, table->Materials[0]);
  EXPECT_EQ(b.body->sharedMaterial, table->Materials[0]);
  EXPECT_EQ(log.Count(LogLevel::Warning, "colour 9 is not in the colour table"), 1);
}

}  // namespace
}  // namespace tv
