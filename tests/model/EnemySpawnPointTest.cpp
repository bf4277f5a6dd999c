#include "model/EnemySpawnPoint.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "model/AllySpawnPoint.h"
#include "model/UnitsRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "units/Character.h"

namespace tv {
namespace {

// Infantry templates for every kind the pools and these tests produce.
const test::TempAssets& Assets() {
  static test::TempAssets assets;
  static const bool written = [] {
    for (const char* kind : {"TerrorPistolA", "TerrorSVD", "TerrorAK47", "TerrorMP5K", "TerrorMAC10", "TerrorAKSU",
                             "TerrorShotgunA", "TerrorShotgunB", "TerrorM249", "ArmyM4", "ArmyShotgunB", "Goblin"})
      assets.Write(std::string("resources/Units/") + kind + ".json",
                   std::string(R"({"name": ")") + kind + R"(", "components": [{"type": "Character"}]})");
    return true;
  }();
  (void)written;
  return assets;
}

class SpawnPointTest : public testing::Test {
 protected:
  void SetUp() override { NewWorld(); }
  /// A fresh engine and battle state (table cases must not see the units of the case before).
  void NewWorld() {
    engine_.reset();
    test::ResetBattleModel();
    UnitsRegistry::Init();
    engine_ = std::make_unique<Engine>(EngineConfig{.assets = Assets().root()});
  }
  void TearDown() override {
    test::ResetBattleModel();
    PlayerPrefs::DeleteKey("LEVEL");
  }
  template <class Point>
  Point* MakePoint(UnitTypes kind, glm::vec3 at = glm::vec3(0.f, 0.f, 30.f)) {
    GameObject* go = GameObject::Create("Point");
    go->transform()->SetPosition(at);
    auto* p = go->AddComponent<Point>();
    p->_unitType = kind;
    return p;
  }
  static void FillEnemies(int n) {
    for (int i = 0; i < n; ++i) GameModel::EnemyTroops.emplace_back(GameObject::Create("Old")->transform());
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(SpawnPointTest, EnemyPointMakesMoreUnitsFromLevelElevenOnByItsDraws) {
  struct Case {
    int level;
    std::vector<float> startDraws;  // delays (0) and extra-unit draws, in the order the point asks for them
    int units;
  };
  const Case cases[] = {
      {10, {0.f}, 1},
      {11, {0.f, 0.5f, 0.f, 0.f}, 3},
      {11, {0.f, 0.011f, 0.f}, 2},                      // a draw of L × 0.001 or less makes no extra unit
      {16, {0.f, 0.5f, 0.f, 0.f, 0.5f, 0.f, 0.f}, 5},
      {16, {0.f, 0.5f, 0.f, 0.f, 0.01f, 0.f}, 4},
      {31, {0.f, 0.5f, 0.f, 0.f, 0.5f, 0.f, 0.f, 0.5f, 0.f}, 6},
      {31, {0.f, 0.5f, 0.f, 0.f, 0.5f, 0.f, 0.f, 0.02f}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", expecting " + std::to_string(c.units));
    NewWorld();
    PlayerPrefs::SetInt("LEVEL", c.level);
    MakePoint<EnemySpawnPoint>(UnitTypes::TerrorAK47);
    {
      ScriptedRandom draws;
      for (float f : c.startDraws) draws.PushFloat(f);
      engine_->Step();  // the point starts
      EXPECT_EQ(draws.floatsLeft(), 0);
    }
    engine_->RunSeconds(0.2);
    EXPECT_EQ(static_cast<int>(GameModel::EnemyTroops.size()), c.units);
  }
}

TEST_F(SpawnPointTest, EnemyUnitsStandThreeApartWithTheirNamesAndSide) {
  PlayerPrefs::SetInt("LEVEL", 11);
  MakePoint<EnemySpawnPoint>(UnitTypes::TerrorSVD, glm::vec3(5.f, 0.f, 30.f));
  ScriptedRandom draws({2, 3, 0}, {0.f, 0.5f, 0.f, 0.f});  // kinds drawn from the pool: AK47, AK47, PistolA
  engine_->RunSeconds(0.2);
  ASSERT_EQ(GameModel::EnemyTroops.size(), 3u);
  const char* names[] = {"EnemyTerrorAK470", "EnemyTerrorAK471", "EnemyTerrorPistolA2"};
  for (int i = 0; i < 3; ++i) {
    Transform* unit = GameModel::EnemyTroops[i].get();
    EXPECT_EQ(unit->gameObject()->name(), names[i]);
    EXPECT_EQ(unit->position(), glm::vec3(5.f + 3.f * i, 0.f, 30.f));
    EXPECT_TRUE(unit->gameObject()->GetComponent<Character>()->IsEnemy());
    EXPECT_EQ(GameModel::EnemyAllUnits[i].get(), unit->gameObject());
  }
}

TEST_F(SpawnPointTest, EnemyCapStopsAtMoreThanNinety) {
  for (int alive : {90, 91}) {
    SCOPED_TRACE(alive);
    NewWorld();
    PlayerPrefs::SetInt("LEVEL", 3);
    EnemySpawnPoint* point = MakePoint<EnemySpawnPoint>(UnitTypes::TerrorAK47);
    Handle<EnemySpawnPoint> h(point);
    engine_->Step();  // starts: the enemy lists begin empty
    FillEnemies(alive);
    engine_->RunSeconds(0.2);
    EXPECT_EQ(GameModel::EnemyTroops.size(), 91u);  // 90 + the one made, or the 91 left as they were
    EXPECT_EQ(static_cast<bool>(h), alive == 90);  // the point at the cap destroys itself
    EXPECT_EQ(GameModel::EnemyAllUnits.size(), alive == 90 ? 1u : 0u);
  }
}

TEST_F(SpawnPointTest, KindMappingRandomDrawAndTurretRule) {
  struct Case {
    const char* what;
    UnitTypes kind;
    int level;
    std::vector<int> ints;
    std::vector<float> floats;
    int units;
    bool pointStays;
  };
  const Case cases[] = {
      {"a gold miner point makes a goblin", UnitTypes::GoldMiner, 3, {}, {0.f}, 1, true},
      {"Random above 0.7 makes nothing and goes", UnitTypes::Random, 3, {}, {0.f, 0.71f}, 0, false},
      {"Random at 0.7 draws from the pool", UnitTypes::Random, 3, {0}, {0.f, 0.7f}, 1, true},
      // Level 11 with a tank allowance of 1: the pick comes from the tank pool; index 5 is the turret.
      // (its second unit comes 0.1 s later)
      {"a drawn turret makes no unit", UnitTypes::TerrorAK47, 11, {5}, {0.f, 0.f, 1.f}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewWorld();
    UnitsRegistry::TanksCurrent = c.level >= 11 ? 1 : 0;
    PlayerPrefs::SetInt("LEVEL", c.level);
    Handle<EnemySpawnPoint> point(MakePoint<EnemySpawnPoint>(c.kind));
    ScriptedRandom draws;
    for (int i : c.ints) draws.PushInt(i);
    for (float f : c.floats) draws.PushFloat(f);
    engine_->Step();
    engine_->Step();  // the point's first SpawnUnit (delay 0)
    EXPECT_EQ(static_cast<int>(GameModel::EnemyTroops.size()), c.units);
    EXPECT_EQ(static_cast<bool>(point), c.pointStays);
    if (c.kind == UnitTypes::GoldMiner) EXPECT_EQ(GameModel::EnemyTroops[0]->gameObject()->name(), "EnemyGoblin0");
  }
}

TEST_F(SpawnPointTest, AllyPointMakesOneAllyAtEveryLevel) {
  PlayerPrefs::SetInt("LEVEL", 21);
  GameModel::AddPlayerTroop(GameObject::Create("Mine")->transform());
  MakePoint<AllySpawnPoint>(UnitTypes::Random, glm::vec3(0.f, 0.f, -30.f));
  ScriptedRandom draws({1}, {0.f, 0.2f});  // delay, survive the 0.7 draw, then ArmyShotgunB from the pool
  engine_->RunSeconds(0.3);
  ASSERT_EQ(GameModel::AllyAllUnits.size(), 2u);
  GameObject* ally = GameModel::AllyAllUnits[1].get();
  EXPECT_EQ(ally->name(), "AllyArmyShotgunB1");
  EXPECT_EQ(ally->tag(), "Ally");
  EXPECT_TRUE(ally->GetComponent<Character>()->IsAlly());
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);  // allies are not the player's troops
  EXPECT_TRUE(GameModel::EnemyTroops.empty());
}

TEST(EnemyArmies, TheFourTopArmiesDifferFromEachOtherAndOutnumberLevelTwentyOne) {
  // Above level 21 the battle draws among armies 22 to 25. From level 16 on every point's units are drawn kinds, so
  // an army differs by how many points it has and where they stand.
  struct Army {
    int level;
    std::set<std::pair<int, int>> spots;  // (x, z) of every point
  };
  std::vector<Army> armies;
  for (int level = 21; level <= 25; ++level) {
    const char* root = std::getenv("TORVALINE_ASSETS");
    std::ifstream in(std::string(root ? root : "assets") + "/resources/EnemyArmies/EnemyArmyLevel" +
                     std::to_string(level) + ".json");
    ASSERT_TRUE(in) << "level " << level;
    const nlohmann::json json = nlohmann::json::parse(in);
    Army a{level, {}};
    for (const auto& point : json["children"]) {
      const auto& p = point["position"];
      EXPECT_EQ(p[1].get<float>(), 3.f) << "level " << level << ": a point off the ground";
      a.spots.insert({p[0].get<int>(), p[2].get<int>()});
    }
    armies.push_back(a);
  }
  for (size_t i = 1; i < armies.size(); ++i) {
    EXPECT_GT(armies[i].spots.size(), armies[0].spots.size()) << "level " << armies[i].level << " is no stronger than 21";
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(armies[i].spots, armies[j].spots) << "levels " << armies[i].level << " and " << armies[j].level;
  }
}

}  // namespace
}  // namespace tv
