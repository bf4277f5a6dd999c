/*
 * Exercises the static battle state of GameModel: the unit lists, the tactic and mission events,
 * and the values that InitGame and ResetGold set from the stored level. Adding a unit and
 * reporting its death must touch the same set of lists, and a raiser updates its side's tactic as
 * well as calling the subscribers. The state is static and outlives a test, so the fixture puts it
 * back to its start values first. The level comes from the LEVEL preference, which that reset does
 * not write, so the level tests store it before they call in.
 */
#include "model/GameModel.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"

namespace tv {
namespace {

class GameModelTest : public testing::Test {
 protected:
  void SetUp() override { test::ResetBattleModel(); }
  Engine engine_;
};

// A second unit is added first, so the death has to pick the right entry and not just empty the
// lists: of other and unit, only other may remain.
TEST_F(GameModelTest, PlayerTroopIsInAllThreeListsUntilItsDeath) {
  Transform* unit = test::MakeUnit();
  Transform* other = test::MakeUnit();
  GameModel::AddPlayerTroop(other);
  GameModel::AddPlayerTroop(unit);
  EXPECT_EQ(GameModel::PlayerTroops.back(), unit);
  EXPECT_EQ(GameModel::PlayerAllUnits.back(), unit->gameObject());
  EXPECT_EQ(GameModel::AllyAllUnits.back(), unit->gameObject());

  GameModel::RegisterPlayerTroopDeath(unit);
  ASSERT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::PlayerTroops[0], other);
  EXPECT_EQ(GameModel::PlayerAllUnits.size(), 1u);
  EXPECT_EQ(GameModel::AllyAllUnits.size(), 1u);
}

// Destroy is called before the death is reported, with no frame in between. The search must still
// match the unit then, or dead enemies would stay in EnemyTroops and EnemyAllUnits.
TEST_F(GameModelTest, DeathOfAUnitDestroyedThisFrameStillFindsItsEntries) {
  Transform* unit = test::MakeUnit();
  GameModel::AddEnemyTroop(unit);
  Object::Destroy(unit->gameObject());  // units often destroy themselves before reporting
  GameModel::RegisterEnemyTroopDeath(unit);
  EXPECT_TRUE(GameModel::EnemyTroops.empty());
  EXPECT_TRUE(GameModel::EnemyAllUnits.empty());
}

// Covers both ways to miss: an enemy list that holds a different unit, and player lists that hold
// nothing.
TEST_F(GameModelTest, RemovingAUnitThatWasNeverAddedChangesNothing) {
  GameModel::AddEnemyTroop(test::MakeUnit("a"));
  GameModel::RegisterEnemyTroopDeath(test::MakeUnit("b"));
  GameModel::RegisterPlayerTroopDeath(test::MakeUnit("c"));
  EXPECT_EQ(GameModel::EnemyTroops.size(), 1u);
  EXPECT_EQ(GameModel::EnemyAllUnits.size(), 1u);
}

// An ally goes into AllyAllUnits alone, whereas a player troop is put into that list and two more.
// Its death therefore needs its own call, which clears the one entry.
TEST_F(GameModelTest, AllyIsOnlyInAllyListSoItNeverDecidesABattle) {
  Transform* ally = test::MakeUnit();
  GameModel::AddAllyTroop(ally);
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  EXPECT_TRUE(GameModel::PlayerAllUnits.empty());
  ASSERT_EQ(GameModel::AllyAllUnits.size(), 1u);
  GameModel::RegisterAllyTroopDeath(ally);
  EXPECT_TRUE(GameModel::AllyAllUnits.empty());
}

// A unit added twice has two entries in each of its lists, and one death report takes one of them
// away, leaving 1 and not 0.
TEST_F(GameModelTest, DuplicateEntriesAreRemovedOneAtATime) {
  Transform* unit = test::MakeUnit();
  GameModel::AddPlayerTroop(unit);
  GameModel::AddPlayerTroop(unit);
  GameModel::RegisterPlayerTroopDeath(unit);
  EXPECT_EQ(GameModel::PlayerTroops.size(), 1u);
  EXPECT_EQ(GameModel::AllyAllUnits.size(), 1u);
}

// ---- raisers ---------------------------------------------------------------------------------------------------

struct RaiserCase {
  // Also becomes the last part of the test's name, so it has to be unique in the suite and made of
  // letters and digits.
  const char* name;
  void (*raise)();
  // Both sides are given, so a raiser that changes the wrong side's tactic is caught too.
  TacticTypes playerBefore, opponentBefore;
  TacticTypes playerAfter, opponentAfter;
  // The events expected, in the order they are raised; one that is missing, extra or out of order
  // fails the comparison.
  std::vector<std::string> events;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const RaiserCase& c, std::ostream* os) { *os << c.name; }

// Takes its SetUp from GameModelTest, so each parameter starts with cleared events and both
// tactics at Defend.
class GameModelRaiser : public GameModelTest, public testing::WithParamInterface<RaiserCase> {};

TEST_P(GameModelRaiser, SetsItsTacticAndRaisesTheChangeFirst) {
  const RaiserCase& c = GetParam();
  std::vector<std::string> seen;
  // Holds all the events that ResetBattleModel clears, not just those a case expects, so that an
  // unexpected raise is recorded as well.
  const std::pair<const char*, GameModel::GameEvent*> events[] = {
      {"PlayerTacticChange", &GameModel::OnPlayerTacticChange},     {"PlayerAttackStart", &GameModel::OnPlayerAttackStart},
      {"PlayerDefenseStart", &GameModel::OnPlayerDefenseStart},     {"PlayerIdleStart", &GameModel::OnPlayerIdleStart},
      {"OpponentTacticChange", &GameModel::OnOpponentTacticChange}, {"OpponentAttackStart", &GameModel::OnOpponentAttackStart},
      {"OpponentDefenseStart", &GameModel::OnOpponentDefenseStart}, {"OpponentIdleStart", &GameModel::OnOpponentIdleStart},
      {"PressMission", &GameModel::OnPressMission},                 {"PlayerWin", &GameModel::OnPlayerWin},
      {"Start", &GameModel::OnStart}};
  // The name is copied into the callback, while seen is held by reference. The subscriptions stay
  // until the next ResetBattleModel clears them, so none of these events may be raised between the
  // end of this test and that reset.
  for (auto& [name, ev] : events) ev->Add(nullptr, [&seen, n = name] { seen.push_back(n); });
  // Assigned directly, which raises nothing, so seen holds only what the raiser itself causes.
  GameModel::PlayerTactic = c.playerBefore;
  GameModel::OpponentTactic = c.opponentBefore;
  c.raise();
  EXPECT_EQ(seen, c.events);
  EXPECT_EQ(GameModel::PlayerTactic, c.playerAfter);
  EXPECT_EQ(GameModel::OpponentTactic, c.opponentAfter);
}

constexpr auto D = TacticTypes::Defend;
constexpr auto A = TacticTypes::Attack;
// The defense cases start from Attack on both sides: the raiser's own side must go to Defend and
// the other must stay. The idle cases start their own side at Attack and expect it to stay there,
// yet the tactic change event is still raised. Win, mission and start leave both tactics alone and
// raise a single event.
INSTANTIATE_TEST_SUITE_P(
    AllRaisers, GameModelRaiser,
    testing::Values(
        RaiserCase{"PlayerAttack", GameModel::OnPlayerSelectAttackInvoke, D, D, A, D, {"PlayerTacticChange", "PlayerAttackStart"}},
        RaiserCase{"PlayerDefense", GameModel::OnPlayerSelectDefenseInvoke, A, A, D, A, {"PlayerTacticChange", "PlayerDefenseStart"}},
        RaiserCase{"PlayerIdleKeepsAttack", GameModel::OnPlayerSelectIdleInvoke, A, D, A, D, {"PlayerTacticChange", "PlayerIdleStart"}},
        RaiserCase{"OpponentAttack", GameModel::OnOpponentSelectAttackInvoke, D, D, D, A, {"OpponentTacticChange", "OpponentAttackStart"}},
        RaiserCase{"OpponentDefense", GameModel::OnOpponentSelectDefenseInvoke, A, A, A, D, {"OpponentTacticChange", "OpponentDefenseStart"}},
        RaiserCase{"OpponentIdleKeepsAttack", GameModel::OnOpponentSelectIdleInvoke, D, A, D, A, {"OpponentTacticChange", "OpponentIdleStart"}},
        RaiserCase{"Win", GameModel::OnPlayerWinInvoke, D, D, D, D, {"PlayerWin"}},
        RaiserCase{"Mission", GameModel::OnPressMissionInvoke, D, D, D, D, {"PressMission"}},
        RaiserCase{"Start", GameModel::OnStartInvoke, D, D, D, D, {"Start"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An event with no subscribers is a normal state, and the tactic must change without relying on a
// callback to do it.
TEST_F(GameModelTest, RaisersWithoutSubscribersStillChangeTheTactic) {
  GameModel::OnPlayerSelectAttackInvoke();
  GameModel::OnOpponentSelectAttackInvoke();
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Attack);
  EXPECT_EQ(GameModel::OpponentTactic, TacticTypes::Attack);
}

TEST_F(GameModelTest, SubscribersRunInSubscriptionOrderAndUnsubscribingAStrangerChangesNothing) {
  std::string order;
  GameModel::OnPlayerWin.Add(nullptr, [&] { order += "a"; });
  // Add returns the id that Remove takes, so only a subscriber that kept its id can be removed.
  const uint64_t b = GameModel::OnPlayerWin.Add(nullptr, [&] { order += "b"; });
  GameModel::OnPlayerWin.Add(nullptr, [&] { order += "c"; });
  GameModel::OnPlayerWin.Remove(b);
  // An id that is not subscribed must be ignored. The two callbacks that remain still run in the
  // order they were added, which gives "ac".
  GameModel::OnPlayerWin.Remove(12345);
  GameModel::OnPlayerWinInvoke();
  EXPECT_EQ(order, "ac");
}

// ---- InitGame and ResetGold ----------------------------------------------------------------------------------------

TEST_F(GameModelTest, InitGameRaisesThresholdsAboveLevelFourAndNeverLowersThem) {
  // Level 4 is the last one that keeps the start values 7 and 4; level 5 is the first to raise
  // them to 10 and 6.
  PlayerPrefs::SetInt("LEVEL", 4);
  GameModel::InitGame();
  EXPECT_EQ(GameModel::MinTroopsCountA, 7);
  EXPECT_EQ(GameModel::MinTroopsCountB, 4);
  PlayerPrefs::SetInt("LEVEL", 5);
  GameModel::InitGame();
  EXPECT_EQ(GameModel::MinTroopsCountA, 10);
  EXPECT_EQ(GameModel::MinTroopsCountB, 6);
  // Going back to a low level in the same run leaves the raised values in place, because InitGame
  // has no branch that sets 7 and 4 again. Only code such as ResetBattleModel does.
  PlayerPrefs::SetInt("LEVEL", 2);
  GameModel::InitGame();
  EXPECT_EQ(GameModel::MinTroopsCountA, 10);
  EXPECT_EQ(GameModel::MinTroopsCountB, 6);
}

TEST_F(GameModelTest, InitGameResetsTheBattleAndKeepsWhatOutlivesIt) {
  GameModel::AddPlayerTroop(test::MakeUnit());
  GameModel::AddEnemyTroop(test::MakeUnit());
  // A list taken before InitGame must keep its entry, so starting a new battle may not empty a
  // list that someone else still holds.
  const GameModel::NodeList heldElsewhere = GameModel::PlayerTroops;
  GameModel::PlayerTactic = GameModel::OpponentTactic = TacticTypes::Attack;
  GameModel::FPSMode = true;
  GameModel::FPSModeStartTime = GameModel::LastFPSRecoilTime = 3.f;
  GameModel::EnemyTanks = 4;
  GameModel::IsInFPSMode = true;
  GameModel::CurrentLocationIndex = 2;

  GameModel::InitGame();
  // 532 is the start gold for level 3, which is the level read when none is stored.
  EXPECT_EQ(GameModel::Gold, 532);
  EXPECT_TRUE(GameModel::PlayerTroops.empty());
  EXPECT_TRUE(GameModel::AllyAllUnits.empty());
  EXPECT_TRUE(GameModel::EnemyAllUnits.empty());
  EXPECT_EQ(heldElsewhere.size(), 1u);
  EXPECT_EQ(GameModel::PlayerTactic, TacticTypes::Defend);
  EXPECT_FALSE(GameModel::FPSMode);
  EXPECT_EQ(GameModel::FPSModeStartTime, 0.f);
  EXPECT_EQ(GameModel::LastFPSRecoilTime, 0.f);
  // Only the player's tactic goes back to Defend; the opponent's choice is kept. In the same way
  // FPSMode is reset, while the separate flag IsInFPSMode is not.
  EXPECT_EQ(GameModel::OpponentTactic, TacticTypes::Attack);
  EXPECT_EQ(GameModel::EnemyTanks, 4);
  EXPECT_TRUE(GameModel::IsInFPSMode);
  EXPECT_EQ(GameModel::CurrentLocationIndex, 2);
}

// The start gold is 400 plus 44 per level, with the level capped at 55: level 3 gives 400 + 132 =
// 532, and level 55 gives 400 + 2420 = 2820, as do 56 and 1000. Level -2 gives 400 - 88 = 312,
// while level -10 would give -40 and is held at 0. For INT_MIN the product does not fit in an int,
// so the result has to be clamped without overflowing on the way.
TEST_F(GameModelTest, StartGoldFollowsTheLevelUpToFiftyFive) {
  struct Case {
    int level, gold;
  } cases[] = {{0, 400},     {3, 532},       {10, 840}, {54, 2776}, {55, 2820}, {56, 2820}, {1000, 2820},
               // damaged stored levels: below zero the start gold shrinks, but never below nothing
               {-2, 312},    {-10, 0},       {INT_MIN, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("LEVEL", c.level);
    GameModel::ResetGold();
    EXPECT_EQ(GameModel::Gold, c.gold) << "level " << c.level;
  }
  PlayerPrefs::DeleteKey("LEVEL");
  GameModel::ResetGold();
  EXPECT_EQ(GameModel::Gold, 532);  // the default level 3
}

}  // namespace
}  // namespace tv
