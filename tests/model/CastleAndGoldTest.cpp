// Castle pieces breaking, and the gold piles: scattering, mining and clearing.
#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "model/Castle.h"
#include "model/GoldField.h"
#include "model/GoldResource.h"
#include "model/RemoveCloseGold.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

namespace tv {
namespace {

// The folder and its files are made on the first call only, because both statics live for the
// whole program; every test here reads the same templates.
const test::TempAssets& Assets() {
  static test::TempAssets assets;
  [[maybe_unused]] static const bool written = [] {
    assets.Write("scenes/build.json", R"({"scenes": []})");
    assets.Write("resources/Game/Explosion.json", R"({"name": "Explosion"})");
    assets.Write("resources/Game/Rubble.json", R"({"name": "Rubble"})");
    // The container is named by string, so "Pile" must match the child's name: that child, not the
    // root, is what the mining test finds and measures.
    assets.Write("resources/Game/Gold/Gold0.json",
                 R"({"name": "Gold0", "components": [{"type": "GoldResource", "_container": "Pile"}],
                     "children": [{"name": "Pile"}]})");
    return true;
  }();
  return assets;
}

// The battle model is static and would carry piles from one test into the next, so it is reset on
// both sides of a test. The engine is a member, so it exists before SetUp and outlasts TearDown.
class CastleAndGold : public testing::Test {
 protected:
  void SetUp() override { test::ResetBattleModel(); }
  void TearDown() override { test::ResetBattleModel(); }
  // Looks at root objects only, so rubble or a blast parented under the castle would not be found.
  // The result is a copy that callers can go on using while they destroy objects.
  static std::vector<GameObject*> Named(const char* name) {
    std::vector<GameObject*> out;
    for (GameObject* go : Engine::Current()->RootObjects())
      if (go->name() == name) out.push_back(go);
    return out;
  }
  Engine engine{{.assets = Assets().root()}};
  LogCapture log;
};

TEST_F(CastleAndGold, APieceBreaksAtZeroLivesIntoRubbleTurnedWithItUnlessItIsAGate) {
  struct Case {
    const char* name;
    float lives;
    float rubbleYaw;
  } cases[] = {{"WallNorth", 0.f, 90.f}, {"Castle gate", -5.f, 0.f}, {"1", -0.5f, 0.f}};
  Transform* castle = GameObject::Create("Castle")->transform();
  castle->SetEulerAngles(glm::vec3(0.f, 90.f, 0.f));
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create(c.name, castle);
    // An offset under a turned parent makes the local and world positions differ, so rubble placed
    // by the local one would fail the distance check.
    go->transform()->SetLocalPosition(glm::vec3(2.f, 3.f, 0.f));
    auto* piece = go->AddComponent<Castle>();
    piece->fracture = LoadPrefab("Game/Rubble");
    piece->lives = 0.5f;
    engine.Step();
    EXPECT_TRUE(go->IsAlive()) << c.name << ": lives above 0";
    piece->lives = c.lives;
    // The world position is read now because the piece is gone after the next step. The handle
    // turns false when its object dies, which a raw pointer could not show.
    const glm::vec3 at = go->transform()->position();
    const Handle<GameObject> held = go;
    engine.Step();
    EXPECT_FALSE(held) << c.name;
    std::vector<GameObject*> rubble = Named("Rubble");
    ASSERT_EQ(rubble.size(), 1u) << c.name;
    EXPECT_NEAR(glm::distance(rubble[0]->transform()->position(), at), 0.f, 1e-4) << c.name;
    EXPECT_NEAR(rubble[0]->transform()->eulerAngles().y, c.rubbleYaw, 1e-3) << c.name;
    std::vector<GameObject*> blast = Named("Explosion");
    ASSERT_EQ(blast.size(), 1u) << c.name;
    EXPECT_NEAR(blast[0]->transform()->position().y, at.y + 3.f, 1e-4) << c.name;
    // Both are removed so that the next case again counts exactly one rubble and one blast.
    Object::Destroy(rubble[0]);
    Object::Destroy(blast[0]);
  }
}

TEST_F(CastleAndGold, AFieldScattersEightPilesInItsSquareAtItsHeight) {
  GameObject* field = GameObject::Create("Field");
  field->transform()->SetPosition(glm::vec3(10.f, 3.f, -4.f));
  {
    // Two corners of the square first, then anywhere.
    ScriptedRandom draws({0, 359}, {-20.f, 20.f, 20.f, -20.f});
    field->AddComponent<GoldField>()->radius = 20.f;
  }
  engine.Step();
  ASSERT_EQ(GameModel::GoldResources.size(), 8u);
  for (const auto& pile : GameModel::GoldResources) {
    const glm::vec3 p = pile->transform()->position();
    // The bounds are tested per axis because the area is a square: a corner pile lies about 28.3
    // from the centre, beyond the radius of 20. The small margin allows for rounding at the edge.
    EXPECT_LE(std::abs(p.x - 10.f), 20.f + 1e-4);
    EXPECT_LE(std::abs(p.z + 4.f), 20.f + 1e-4);
    EXPECT_EQ(p.y, 3.f);
  }
  // The scripted pairs are offsets from the field at (10, 3, -4): -20 and 20 give x = -10 and z =
  // 16, then 20 and -20 give x = 30 and z = -24.
  EXPECT_EQ(GameModel::GoldResources[0]->transform()->position(), glm::vec3(-10.f, 3.f, 16.f));
  EXPECT_EQ(GameModel::GoldResources[1]->transform()->position(), glm::vec3(30.f, 3.f, -24.f));
}

TEST_F(CastleAndGold, APileShowsFullUntilBelowOneThenShrinksAndGoesOnlyBelowZero) {
  GameObject* go = Instantiate(Resources::LoadTemplate("Game/Gold/Gold0"), glm::vec3(0.f), glm::quat(1, 0, 0, 0));
  {
    // The starting amount is random; a draw of 1 fixes it at 1.3, which is above 1 and so still
    // shows at full size.
    ScriptedRandom draws({}, {1.f});
    engine.Step();
  }
  auto* pile = go->GetComponent<GoldResource>();
  Transform* shown = go->transform()->Find("Pile");
  EXPECT_FLOAT_EQ(pile->_resourceRemaining, 1.3f);
  EXPECT_FLOAT_EQ(shown->localScale().x, 1.f);
  struct Step {
    float remaining;  // set, then one frame of mining
    // After one frame of mining the amounts are about 1.0998, 0.5, 0 and -0.00017. They show as
    // scale 1, 0.65 and 0.3, and only the last, being below zero, ends the pile.
    bool alive;
  } steps[] = {{1.1f, true}, {0.5f + 1.f / 6000.f, true}, {1.f / 6000.f, true}, {0.f, false}};
  for (const Step& s : steps) {
    pile->_resourceRemaining = s.remaining;
    pile->CollectResource();  // one frame of 1/60 s takes 1/6000
    EXPECT_EQ(go->IsAlive(), s.alive) << s.remaining;
    if (s.alive) {
      const float t = std::clamp(pile->_resourceRemaining, 0.f, 1.f);
      EXPECT_NEAR(shown->localScale().x, 0.3f + 0.7f * t, 1e-5) << s.remaining;
    }
  }
  // No step runs after the last mining, so the pile has to leave the list in the same call that
  // ends it.
  EXPECT_TRUE(GameModel::GoldResources.empty());
}

TEST_F(CastleAndGold, ClearingRemovesListedPilesNearerThanItsDistanceOnceAndSkipsStaleOnes) {
  auto pileAt = [](float x) {
    GameObject* go = Instantiate(Resources::LoadTemplate("Game/Gold/Gold0"), glm::vec3(x, 0.f, 0.f), glm::quat(1, 0, 0, 0));
    return go->GetComponent<GoldResource>();
  };
  Handle<GoldResource> near3 = pileAt(3.f);
  Handle<GoldResource> near4 = pileAt(4.f);
  Handle<GoldResource> at5 = pileAt(5.f);
  engine.Step();  // the piles list themselves
  // The empty handle goes in front, so the clearing meets it before any real pile and must pass
  // over it without using it.
  GameModel::GoldResources.insert(GameModel::GoldResources.begin(), Handle<GoldResource>());  // a stale entry
  GameObject::Create("Castle")->AddComponent<RemoveCloseGold>();
  Handle<GoldResource> late = pileAt(1.f);  // made after the clearing: not listed when it runs
  engine.Step();
  EXPECT_FALSE(near3);
  EXPECT_FALSE(near4);
  EXPECT_TRUE(at5) << "exactly at the distance stays";
  EXPECT_TRUE(late);
  EXPECT_EQ(GameModel::GoldResources.size(), 3u) << "the stale entry, the pile at 5 and the late one";
}

}  // namespace
}  // namespace tv
