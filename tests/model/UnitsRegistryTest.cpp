/*
 * Checks the static unit catalogue and the random picks made from it. Init fills the catalogue and
 * the pools, Reinit draws how many tanks the enemy may field at the stored level, and
 * GetRandomUnit and GetAllyUnit then pick from the pools. Everything is static, so each test
 * begins by resetting the battle model and building the catalogue again. Scripted draws make
 * single picks exact, and a seeded generator serves where the whole range has to appear.
 */
#include "model/UnitsRegistry.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"

namespace tv {
namespace {

class UnitsRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come before Init: it also empties the catalogue, as the last test uses on
    // purpose.
    test::ResetBattleModel();
    UnitsRegistry::Init();
  }
  Engine engine_;
  LogCapture log_;
};

TEST_F(UnitsRegistryTest, CatalogueHoldsEveryUnitKindUnderItsName) {
  // A new unit kind changes this number, and a kind without an entry must also join the exceptions
  // in the loop below.
  EXPECT_EQ(UnitsRegistry::UnitsInfo.size(), 83u);
  for (int i = 0; i < UnitTypesCount; ++i) {
    const auto type = static_cast<UnitTypes>(i);
    const UnitInfo* info = UnitsRegistry::Find(type);
    if (type == UnitTypes::Random || type == UnitTypes::Skeleton || type == UnitTypes::ShieldKnightLight) {
      EXPECT_EQ(info, nullptr) << i;
      continue;
    }
    ASSERT_NE(info, nullptr) << i;
    // The path is tied to the type's name, so renaming a type also changes the prefab that is
    // looked up.
    EXPECT_EQ(info->PrefabPath, "Units/" + UnitTypeName(type));
  }
  EXPECT_EQ(UnitsRegistry::Find(UnitTypes::GoldMiner)->PrefabPath, "Units/GoldMiner");
}

TEST_F(UnitsRegistryTest, PricesAndBuildTimes) {
  struct Case {
    UnitTypes type;
    int costs, buildTime;
  } cases[] = {
      {UnitTypes::GoldMiner, 45, 6},        {UnitTypes::UnarmedKnight, 30, 6}, {UnitTypes::Archer, 70, 7},
      {UnitTypes::Giant, 120, 7},           {UnitTypes::Goblin, 20, 8},        {UnitTypes::Bot, 300, 9},
      {UnitTypes::Wizard, 100, 11},         {UnitTypes::ShieldKnight, 80, 12}, {UnitTypes::Cavalry, 150, 9},
      {UnitTypes::GoblinCavalry, 180, 11},  {UnitTypes::EnemyViking, 30, 6},   {UnitTypes::GoldMinerAlien, 45, 6},
      {UnitTypes::BotAlien, 300, 9},        {UnitTypes::GoblinAlien, 20, 8},   {UnitTypes::GiantAlien, 120, 7},
      {UnitTypes::Zombie0, 120, 7},         {UnitTypes::MuscleZombieArmoredWeapon, 120, 7},
      {UnitTypes::Pyro, 120, 7},            {UnitTypes::ShieldKnightRed, 120, 7},
      {UnitTypes::Knight, 30, 6},           {UnitTypes::TankPanzerV, 30, 6},   {UnitTypes::Turret, 30, 6},
  };
  for (const Case& c : cases) {
    const UnitInfo* info = UnitsRegistry::Find(c.type);
    ASSERT_NE(info, nullptr) << UnitTypeName(c.type);
    EXPECT_EQ(info->TroopCosts, c.costs) << UnitTypeName(c.type);
    EXPECT_EQ(info->BuildTime, c.buildTime) << UnitTypeName(c.type);
  }
}

TEST_F(UnitsRegistryTest, TankAllowanceIsDrawnFromZeroToTheRoundedTenthOfTheLevel) {
  // Halves round to even: 5 gives 0, 15 gives 2, 25 gives 2, 35 gives 4.
  struct Case {
    int level, max;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {14, 1}, {15, 2}, {25, 2}, {26, 3}, {34, 3}, {35, 4}, {45, 4}, {46, 5}};
  // The fixed seed makes the draws repeatable. With at most six possible values, 300 draws are
  // ample for each to turn up.
  Random::InitState(11);
  for (const Case& c : cases) {
    // The level is read from the preferences by Reinit, so it must be stored before the draws.
    PlayerPrefs::SetInt("LEVEL", c.level);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      UnitsRegistry::Reinit();
      seen.insert(UnitsRegistry::TanksCurrent);
    }
    EXPECT_EQ(*seen.begin(), 0) << "level " << c.level;
    EXPECT_EQ(*seen.rbegin(), c.max) << "level " << c.level;
    // Together with the lowest and highest value this rules out gaps: level 46 gives 4.6, rounded
    // to 5, so 0 to 5 must yield six different values.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max + 1) << "level " << c.level;
  }
  EXPECT_TRUE(log_.Contains("TanksCurrent=  "));
}

// With an allowance of 2 and a count of 0, draws 0 and 5 index the tank pool and give its first
// and last entry, raising the count to 2. Now 2 is no longer below 2, so draw 2 indexes the
// default pool and the count stays.
TEST_F(UnitsRegistryTest, EnemyPickTakesTanksWhileTheRunningCountIsBelowTheAllowance) {
  UnitsRegistry::TanksCurrent = 2;
  ScriptedRandom draws({0, 5, 2});
  EXPECT_EQ(UnitsRegistry::GetRandomUnit(), UnitTypes::TankPanzerV);
  EXPECT_EQ(UnitsRegistry::GetRandomUnit(), UnitTypes::Turret);
  EXPECT_EQ(GameModel::EnemyTanks, 2);
  EXPECT_EQ(UnitsRegistry::GetRandomUnit(), UnitTypes::TerrorAK47);
  EXPECT_EQ(GameModel::EnemyTanks, 2);
  // The count outlives the battle: the next battle's allowance is compared with it.
  UnitsRegistry::TanksCurrent = 2;
  draws.PushInt(9);
  EXPECT_EQ(UnitsRegistry::GetRandomUnit(), UnitTypes::TerrorM249);
}

TEST_F(UnitsRegistryTest, PoolsAndTheAllyPick) {
  // The doubled entry is deliberate weighting: two of ten equally likely draws give this unit.
  EXPECT_EQ(std::count(UnitsRegistry::DefaultUnits.begin(), UnitsRegistry::DefaultUnits.end(), UnitTypes::TerrorAK47), 2);
  EXPECT_EQ(UnitsRegistry::DefaultUnits.size(), 10u);
  EXPECT_EQ(UnitsRegistry::EnemyTanks,
            (std::vector<UnitTypes>{UnitTypes::TankPanzerV, UnitTypes::TankPZVI, UnitTypes::TankHunter,
                                    UnitTypes::TankGhostWind, UnitTypes::TankPyro, UnitTypes::Turret}));
  ScriptedRandom draws({0, 1});
  EXPECT_EQ(UnitsRegistry::GetAllyUnit(), UnitTypes::ArmyM4);
  EXPECT_EQ(UnitsRegistry::GetAllyUnit(), UnitTypes::ArmyShotgunB);
  // Past the scripted numbers the picks are free, so only membership in the pair is checked.
  for (int i = 0; i < 50; ++i) {
    const UnitTypes t = UnitsRegistry::GetAllyUnit();
    EXPECT_TRUE(t == UnitTypes::ArmyM4 || t == UnitTypes::ArmyShotgunB);
  }
}

TEST_F(UnitsRegistryTest, PickBeforeTheCatalogueIsBuiltIsNoUnit) {
  // Undoes the Init from SetUp. With an empty pool there is nothing to index, so the pick returns
  // Random as its "no unit" answer and logs a warning.
  test::ResetBattleModel();
  EXPECT_EQ(UnitsRegistry::GetRandomUnit(), UnitTypes::Random);
  EXPECT_EQ(UnitsRegistry::Find(UnitTypes::Goblin), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "pool is empty"));
}

}  // namespace
}  // namespace tv
