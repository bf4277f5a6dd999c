/*
 * Drives the enemy's unit builder frame by frame and checks what it picks, how long a build takes,
 * what it charges and when it orders attacks. A test starts a builder with Start, then cuts the
 * running build short with CompleteBuild, so one frame delivers or drops the unit and picks the
 * next kind. Gold, the troop list and the level are static state shared between tests, so the
 * fixture resets the model before and after each one.
 */
#include "model/EnemySpawner.h"

#include <gtest/gtest.h>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "units/Character.h"

namespace tv {
namespace {

// The builder against bare unit templates: a miner (45 gold, 6 s to build) and a goblin (20 gold, 8 s).
class EnemySpawnerTest : public testing::Test {
 protected:
  // Written once per process. The engine member takes its root from here while the fixture is
  // constructed, so the files exist before SetUp runs. EnemyViking has no template, which the
  // dropped-kind test relies on.
  static const test::TempAssets& Assets() {
    static test::TempAssets assets;
    [[maybe_unused]] static const bool written = [] {
      assets.Write("scenes/build.json", R"({"scenes": []})");
      for (const char* kind : {"GoldMiner", "GoldMinerAlien", "Goblin"})
        assets.Write(std::string("resources/Units/") + kind + ".json",
                     std::string(R"({"name": ")") + kind + R"(", "tag": "Enemy", "components": [{"type": "Character"}]})");
      return true;
    }();
    return assets;
  }
  void SetUp() override {
    test::ResetBattleModel();
    PlayerPrefs::UseMemoryOnly();
    UnitsRegistry::Init();
    gate = GameObject::Create("Gate");
    gate->SetTag("Enemy spawn position");
    gate->transform()->SetPosition(glm::vec3(34.f, 3.f, 0.f));
  }
  void TearDown() override { test::ResetBattleModel(); }

  /// A builder with these settings, started; `firstTimer` is the random part of the first build's time.
  EnemySpawner* Start(std::vector<UnitTypes> kinds, int minMiners, float chance = 0.f) {
    // The settings go in after AddComponent but before the frame that starts the builder, so the
    // first choice already uses them.
    auto* b = GameObject::Create("EnemySpawner")->AddComponent<EnemySpawner>();
    b->_unitTypes = std::move(kinds);
    b->_minGoldMiners = minMiners;
    b->_additionalGoldMinerChance = chance;
    engine.Step();
    return b;
  }
  /// Lets the build in progress complete in the next frame.
  void CompleteBuild(EnemySpawner* b) {
    // A frame lasts 1/60 s, about 0.0167, so 0.001 s runs out in the next step.
    b->_timerToSpawn = 0.001f;
    engine.Step();
  }

  Engine engine{{.assets = Assets().root()}};
  LogCapture log;
  GameObject* gate = nullptr;
};

// The script must stand before Start, whose frame makes the first choice. At or above the minimum,
// a draw strictly above the chance gives a miner and a lower one picks from the list. In the
// second case 0.01 beats the starting chance of 0, the chance becomes 0.8, and 0.5 then yields the
// Goblin.
TEST_F(EnemySpawnerTest, ChoosesMinersBelowTheMinimumOrByChanceAndTheChanceDefaultComesAfterTheFirstBuild) {
  struct Case {
    const char* what;
    std::vector<UnitTypes> kinds;
    int minMiners, level;
    std::initializer_list<int> ints;
    std::initializer_list<float> floats;  // second build: the chance draw (when made), then its timer
    UnitTypes first, second;
  } cases[] = {
      {"below the minimum, no draw", {UnitTypes::Goblin}, 4, 3, {}, {7.f, 7.f}, UnitTypes::GoldMiner,
       UnitTypes::GoldMiner},
      {"first build before the default: any draw above 0", {UnitTypes::Goblin}, 0, 3, {0},
       {0.01f, 7.f, 0.5f, 7.f}, UnitTypes::GoldMiner, UnitTypes::Goblin},
      {"after the default: a draw above 0.8", {UnitTypes::Goblin}, 0, 3, {0}, {0.f, 7.f, 0.81f, 7.f},
       UnitTypes::Goblin, UnitTypes::GoldMiner},
      {"level 2 makes alien miners", {UnitTypes::Goblin}, 4, 2, {}, {7.f, 7.f}, UnitTypes::GoldMinerAlien,
       UnitTypes::GoldMinerAlien},
      {"an empty list builds a miner", {}, 0, 3, {}, {0.f, 7.f, 0.1f, 7.f}, UnitTypes::GoldMiner,
       UnitTypes::GoldMiner},
  };
  for (const Case& c : cases) {
    GameModel::SetLevel(c.level);
    ScriptedRandom draws(c.ints, c.floats);
    EnemySpawner* b = Start(c.kinds, c.minMiners);
    EXPECT_EQ(b->_currentUnitType, c.first) << c.what;
    EXPECT_FLOAT_EQ(b->_additionalGoldMinerChance, 0.8f) << c.what;
    EnemySpawner::Gold = -1.f;  // nothing is brought in
    CompleteBuild(b);
    EXPECT_EQ(b->_currentUnitType, c.second) << c.what;
    // The frame after Destroy clears this builder away before the next case starts its own.
    Object::Destroy(b->gameObject());
    engine.Step();
  }
}

// The minimum of 4 makes each build a miner of 6 s, so a draw of 7 gives 6 + 7 = 13 s. Level 0
// doubles that to 26 s at location index 0, but not at index 1. Start has already spent one frame
// of 1/60 s.
TEST_F(EnemySpawnerTest, BuildTimeIsTheKindsOwnPlusSevenToFourteenDoubledInTheTutorial) {
  struct Case {
    int level, index;
    float draw, expected;
  } cases[] = {{3, 3, 7.f, 13.f}, {3, 3, 14.f, 20.f}, {0, 0, 7.f, 26.f}, {0, 1, 7.f, 13.f}};
  for (const Case& c : cases) {
    GameModel::SetLevel(c.level);
    GameModel::CurrentLocationIndex = c.index;
    ScriptedRandom draws({}, {c.draw});
    EnemySpawner* b = Start({UnitTypes::Goblin}, 4);
    EXPECT_NEAR(b->_timerToSpawn, c.expected - 1.f / 60.f, 1e-4) << "level " << c.level << " index " << c.index;
    Object::Destroy(b->gameObject());
    engine.Step();
  }
}

// Any gold above 0 is enough and the full price is then taken, so the balance can go negative: 10
// - 45 = -35.
TEST_F(EnemySpawnerTest, AUnitTakesItsFullPriceAndWithoutGoldTheBuildIsDroppedUnpaid) {
  EnemySpawner* b = Start({UnitTypes::Goblin}, 4);
  EXPECT_EQ(EnemySpawner::Gold, 100.f);
  EnemySpawner::Gold = 10.f;
  CompleteBuild(b);
  EXPECT_EQ(EnemySpawner::Gold, -35.f) << "a miner of 45 comes out on 10 gold";
  ASSERT_EQ(GameModel::EnemyTroops.size(), 1u);
  Transform* unit = GameModel::EnemyTroops[0].get();
  EXPECT_EQ(unit->position(), glm::vec3(34.f, 3.f, 0.f)) << "at the gate";
  EXPECT_EQ(unit->localScale(), glm::vec3(2.f));
  EXPECT_EQ(unit->parent()->gameObject()->name(), "Enemies");
  EXPECT_TRUE(unit->gameObject()->GetComponent<Character>()->IsEnemy());
  CompleteBuild(b);
  EXPECT_EQ(EnemySpawner::Gold, -35.f);
  EXPECT_EQ(GameModel::EnemyTroops.size(), 1u) << "no gold: dropped";
  EnemySpawner::Gold = 0.f;
  CompleteBuild(b);
  EXPECT_EQ(GameModel::EnemyTroops.size(), 1u) << "0 gold is not enough";
}

TEST_F(EnemySpawnerTest, AKindWithoutTemplateIsDroppedWithALineNamingIt) {
  EnemySpawner* b = Start({UnitTypes::EnemyViking}, 0);
  EnemySpawner::Gold = 100.f;
  while (b->_currentUnitType != UnitTypes::EnemyViking) CompleteBuild(b);
  // Taken after the loop, because miners finished while waiting for a Viking may have been paid
  // for and added.
  const float gold = EnemySpawner::Gold;
  const size_t troops = GameModel::EnemyTroops.size();
  {
    ScriptedRandom draws({}, {0.f});  // the next build is a Viking again
    CompleteBuild(b);
  }
  EXPECT_TRUE(log.Contains("the unit kind EnemyViking"));
  EXPECT_EQ(EnemySpawner::Gold, gold) << "unpaid";
  EXPECT_EQ(GameModel::EnemyTroops.size(), troops);
}

TEST_F(EnemySpawnerTest, AttackOrdersNeedMoreThanThreeTroopsAndComeTwentyFiveSecondsApartWithABuild) {
  int attacks = 0;
  GameModel::OnOpponentAttackStart.Add(gate, [&] { ++attacks; });
  int defends = 0;
  GameModel::OnOpponentDefenseStart.Add(gate, [&] { ++defends; });
  EnemySpawner* b = Start({UnitTypes::Goblin}, 4);
  EXPECT_EQ(defends, 1) << "the opponent starts on defend";
  EnemySpawner::Gold = -1000.f;  // the army stays as placed
  for (int i = 0; i < 3; ++i) GameModel::EnemyTroops.push_back(GameObject::Create("Troop")->transform());
  engine.RunSeconds(30.0);
  b->_timerToSpawn = 100.f;
  CompleteBuild(b);
  EXPECT_EQ(attacks, 0) << "exactly 3 troops";
  GameModel::EnemyTroops.push_back(GameObject::Create("Troop")->transform());
  // This second cannot complete a build, since a fresh one takes at least 6 + 7 = 13 s.
  engine.RunSeconds(1.0);
  b->_timerToSpawn = 100.f;
  EXPECT_EQ(attacks, 0) << "only when a build completes";
  CompleteBuild(b);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(log.Count("A.I. Attack~!!"), 1);
  engine.RunSeconds(24.0);
  CompleteBuild(b);
  EXPECT_EQ(attacks, 1) << "within 25 s of the last";
  engine.RunSeconds(1.0);
  CompleteBuild(b);
  EXPECT_EQ(attacks, 2);
}

}  // namespace
}  // namespace tv
