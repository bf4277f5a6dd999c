/*
 * Plays castle battles frame by frame and checks how Manager decides them, what it shows and how
 * it leaves for the next scene. A test sets castle strengths, kills or battle time directly and
 * steps the engine; Manager then reads them and sets its static gameOver or victory. After an
 * outcome, timed steps show a panel and load a scene, and a win also stores the location's id
 * followed by "COMPLETE". The waits are checked just before and after they end, so the number of
 * frames stepped matters. The last test loads the real scene and checks which objects it contains
 * with and without a location.
 */
#include "model/Manager.h"

#include <gtest/gtest.h>

#include "CastleTestSupport.h"
#include "platform/core/Random.h"
#include "units/Character.h"

namespace tv {
namespace {

using test::CastleBattle;

// The castle rule hides the other two, even with 10 kills and 60 seconds set. A count of zero or
// less means that the rule is absent, so -3 and -1 give "No mission". The strings are compared
// exactly, including the space before the line break.
TEST(CastleBattleRules, MissionTextFollowsTheVictoryRule) {
  struct Case {
    bool destroyCastle;
    int kills, seconds;
    const char* text;
  } cases[] = {
      {true, 10, 60, "Destroy castle of the opponent"},
      {false, 0, 0, "No mission"},
      {false, -3, -1, "No mission"},
      {false, 0, 60, "Battle at least 60 seconds."},
      {false, 10, 0, "Kill 10 enemies."},
      {false, 10, 60, "- Kill 10 enemies. \n- Battle at least 60 seconds."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Manager::MissionText(c.destroyCastle, c.kills, c.seconds), c.text) << c.kills << " " << c.seconds;
}

// Frames of 0.5 s keep the battle time exact, so "t equal to s" is reached exactly.
class CastleBattleTest : public testing::Test {
 protected:
  Engine engine{{.frameDelta = 0.5, .maxFrameDelta = 0.5}};
};

// Kills count from the target upwards, so a jump from 9 to 11 wins, but the time must be strictly
// past its limit: with 60 s, the frame at 60.0 does not win and the one at 60.5 does. When both
// rules are set, both must hold. With neither set, 50 kills and 500 s win nothing.
TEST_F(CastleBattleTest, TheFirstFrameThatMeetsARuleDecidesAndDefeatWinsATie) {
  struct Case {
    const char* what;
    CastleBattle::Rules rules;
    int killsBefore, killsAfter;  // kill count before and during the frame looked at
    float secondsBefore;          // battle time before that frame
    bool playerCastleFalls;
    bool lost, won;
  } cases[] = {
      {"9 kills of 10", {false, 10, 0}, 0, 9, 0.f, false, false, false},
      {"9 to 11 kills in one frame", {false, 10, 0}, 9, 11, 0.f, false, false, true},
      {"12 kills before the time rule", {false, 10, 60}, 0, 12, 29.5f, false, false, false},
      {"kills and t equal to s", {false, 10, 60}, 12, 12, 59.5f, false, false, false},
      {"kills and the first frame after s", {false, 10, 60}, 12, 12, 60.f, false, false, true},
      {"time only, t equal to s", {false, 0, 60}, 0, 0, 59.5f, false, false, false},
      {"time only, after s", {false, 0, 60}, 0, 0, 60.f, false, false, true},
      {"no rule at all", {false, 0, 0}, 0, 50, 500.f, false, false, false},
      {"both outcomes in one frame", {false, 10, 0}, 0, 10, 0.f, true, true, false},
  };
  for (const Case& c : cases) {
    CastleBattle battle(engine, c.rules);
    Manager::enemiesKilled = c.killsBefore;
    battle.manager->time = c.secondsBefore - 0.5f;  // the next frame ends at secondsBefore
    // This frame must leave the battle open, so that the outcome checked below can only come from
    // the next one.
    engine.Step();
    ASSERT_FALSE(Manager::gameOver || Manager::victory) << c.what << ": decided too early";
    Manager::enemiesKilled = c.killsAfter;
    // The row that uses this also reaches its 10 kills in the same frame, and only the defeat may
    // be recorded.
    if (c.playerCastleFalls) battle.player->lives = 0.f;
    engine.Step();
    EXPECT_EQ(Manager::gameOver, c.lost) << c.what;
    EXPECT_EQ(Manager::victory, c.won) << c.what;
  }
}

TEST_F(CastleBattleTest, ADecidedBattleStaysDecided) {
  CastleBattle battle(engine, {true, 10, 0});
  // A strength of exactly 0 already counts as fallen.
  battle.enemy->lives = 0.f;
  engine.Step();
  ASSERT_TRUE(Manager::victory);
  battle.player->lives = 0.f;
  engine.RunSeconds(1.0);
  EXPECT_FALSE(Manager::gameOver) << "the player's castle falling later sets nothing";
  battle.manager->surrender();
  EXPECT_FALSE(Manager::gameOver);
  // In an open battle surrender sets the time scale to 0. Doing so here would freeze a battle that
  // is already won.
  EXPECT_EQ(Time::timeScale(), 1.f) << "a surrender after the outcome leaves the clock alone";
}

TEST_F(CastleBattleTest, AFallenPieceMarkedForItWinsOnlyAnUndecidedBattle) {
  struct Case {
    const char* tag;
    bool decidedBefore, won;
  } cases[] = {{"Enemy Castle", false, true}, {"Player Castle", false, false}, {"Enemy Castle", true, false}};
  for (const Case& c : cases) {
    // With no castle, kill or time rule, the fallen piece is the only thing that can bring a
    // victory.
    CastleBattle battle(engine, {false, 0, 0});
    Castle* keep = CastleBattle::Piece(c.tag, 10.f);
    // The flag alone is not enough: the piece must also carry the enemy's tag, so the player's own
    // piece in the second row wins nothing.
    keep->_victoryOnDestroy = true;
    engine.Step();
    // Set by hand after a frame in which the piece still stands, so the battle is already lost
    // when it falls.
    if (c.decidedBefore) Manager::gameOver = true;
    keep->lives = -1.f;
    engine.Step();
    EXPECT_EQ(Manager::victory, c.won) << c.tag << " decided " << c.decidedBefore;
  }
}

TEST_F(CastleBattleTest, LabelsAndBarsShowTheStrengthsAndAnEmptyStartGivesAnEmptyBar) {
  {
    // Has a block of its own so that this battle is gone before the next one is built on the same
    // engine.
    CastleBattle battle(engine, {false, 0, 0});
    battle.player->lives = 60.7f;
    engine.Step();
    // The label drops the fraction and does not round: 60.7 shows as 60. The bar keeps it, as 60.7
    // of a starting 100 gives 0.607.
    EXPECT_EQ(battle.playerText->text, "60");
    EXPECT_FLOAT_EQ(battle.playerBar->fillAmount, 0.607f);
    EXPECT_FLOAT_EQ(battle.enemyBar->fillAmount, 1.f);
    EXPECT_EQ(battle.unitsText->text, "Player Units: 0  |  Enemy Units: 0  |  Selected Units: 0");
  }

  CastleBattle empty(engine, {false, 0, 0});
  Object::Destroy(empty.enemy->gameObject());
  engine.Step();
  empty.manager->enemyCastleStrengthStart = 0.f;  // as a battle whose castle template had no pieces
  engine.Step();
  // Both the strength and its start value are 0 here. A plain division would give NaN, which is
  // not equal to 0 and would fail this check.
  EXPECT_EQ(empty.enemyBar->fillAmount, 0.f);
}

TEST_F(CastleBattleTest, UnitLabelCountsTagsAndOnlySelectedInfantry) {
  CastleBattle battle(engine, {false, 0, 0});
  auto tagged = [](const char* tag) {
    GameObject* go = GameObject::Create("Unit");
    go->SetTag(tag);
    return go;
  };
  // Units are counted by tag, so this object belongs to the 3 player units although it has no
  // Character to be selected.
  tagged("Knight");  // no infantry: unselected
  Character* chosen = tagged("Knight")->AddComponent<Character>();
  tagged("Knight")->AddComponent<Character>();
  tagged("Enemy");
  engine.Step();  // the units start (which clears their selection)
  chosen->selected = true;
  engine.Step();
  EXPECT_EQ(battle.unitsText->text, "Player Units: 3  |  Enemy Units: 1  |  Selected Units: 1");
}

TEST_F(CastleBattleTest, TheTrickleOfGoldStartsAfterThirtySecondsAndWaitsForTheCollectors) {
  CastleBattle battle(engine, {false, 0, 0});
  GameModel::Gold = 100;
  battle.manager->_addGoldTimer = 30.f;
  // Leaves 0.5 s on the timer, so nothing may have been paid yet.
  engine.RunSeconds(29.5);
  EXPECT_EQ(GameModel::Gold, 100);
  {
    ScriptedRandom draws({7, 5});  // the amount, then the next wait
    // The wait runs out within these two frames and pays the scripted 7 once; the next wait of 5 s
    // is too long for a second payment.
    engine.RunSeconds(1.0);
  }
  EXPECT_EQ(GameModel::Gold, 107);
  // Any entry in the list will do, so the manager's own transform stands in for a collector.
  GameModel::PlayerGoldCollectors.push_back(battle.manager->transform());  // a collector holds the trickle back
  // Longer than the drawn wait of 5 s, so from then on only the collector holds the payment back.
  engine.RunSeconds(8.0);
  EXPECT_EQ(GameModel::Gold, 107);
  GameModel::PlayerGoldCollectors.clear();
  {
    ScriptedRandom draws({9, 5});
    engine.Step();  // the timer ran on below 0: it pays at once
  }
  EXPECT_EQ(GameModel::Gold, 116);
}

// The clock stands still after a surrender, so the 3 s until the map must be counted in unscaled
// time; in game time they would never pass.
TEST_F(CastleBattleTest, SurrenderStopsTheClockAndStillReturnsToTheMap) {
  CastleBattle battle(engine, {true, 10, 0});
  engine.RunSeconds(2.0);
  battle.manager->surrender();
  EXPECT_EQ(Time::timeScale(), 0.f);
  engine.Step();
  EXPECT_TRUE(CastleBattle::Shown("Game over panel"));
  EXPECT_FALSE(CastleBattle::Shown("Game panel"));
  // Together with the single step above, this makes 2.5 s since the surrender; the next 1.5 s pass
  // the 3 s mark.
  engine.RunSeconds(2.0);
  // The battle is built from code with no scene loaded, so the active scene has an empty name
  // until Manager loads one.
  EXPECT_EQ(SceneManager::GetActiveScene().name, "") << "not before 3 s";
  engine.RunSeconds(1.5);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Map");
  EXPECT_FALSE(PlayerPrefs::HasKey("0_3COMPLETE"));
}

TEST(CastleBattleEnd, AWonCastleShowsItsPanelMarksTheLocationAndLeaves) {
  struct Case {
    const char* id;
    int level, index;
    const char* next;
  } cases[] = {{"0_3", 0, 3, "Map"}, {"3_4", 3, 4, "Map"}, {"3_5", 3, 5, "Outro0"}};
  // The ids are the level and the index joined by an underscore. Winning 3_5 leads to the outro,
  // while its neighbour 3_4 still returns to the map.
  for (const Case& c : cases) {
    // Each case ends by loading a scene, so it gets an engine of its own and starts without one.
    Engine engine{{.frameDelta = 0.5, .maxFrameDelta = 0.5}};
    CastleBattle battle(engine, {true, 10, 0}, CastleBattle::Location(c.id));
    GameModel::SetLevel(c.level);
    GameModel::CurrentLocationIndex = c.index;
    engine.RunSeconds(2.0);  // the start panel has faded
    battle.enemy->lives = 0.f;
    engine.Step();
    ASSERT_TRUE(Manager::victory) << c.id;
    engine.RunSeconds(1.0);
    EXPECT_FALSE(CastleBattle::Shown("Victory panel")) << c.id;
    engine.Step();  // 1.5 s after the victory
    EXPECT_TRUE(CastleBattle::Shown("Victory panel")) << c.id;
    EXPECT_FALSE(CastleBattle::Shown("Game panel")) << c.id;
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(c.id) + "COMPLETE", 0), 1) << c.id;
    // The panel came up 1.5 s after the victory and the 4 s count from there. This stops 3.5 s
    // into them, and the next frame completes them.
    engine.RunSeconds(3.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "") << c.id << ": not before 4 s";
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, c.next) << c.id;
  }
}

TEST_F(CastleBattleTest, ALostBattleNeverMarksItsLocation) {
  CastleBattle battle(engine, {false, 10, 0});
  // The kill goal is met in the very frame in which the castle falls, so a win that was merely
  // noted on the side would leave the completion key behind.
  Manager::enemiesKilled = 10;
  battle.player->lives = 0.f;
  engine.Step();
  EXPECT_TRUE(Manager::gameOver);
  // Well past the 1.5 s after which a victory panel would have appeared.
  engine.RunSeconds(2.5);
  EXPECT_FALSE(CastleBattle::Shown("Victory panel"));
  EXPECT_FALSE(PlayerPrefs::HasKey("0_3COMPLETE"));
  engine.RunSeconds(1.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Map") << "a lost castle returns 3 s later";
}

TEST_F(CastleBattleTest, WithoutALocationTheBattleIsTheDefaultOneAndWinningMarksLocationZeroOne) {
  // With no location given, the battle creates a default LocationInfo itself, so later code can
  // read it without a null check.
  CastleBattle battle(engine, {true, 10, 0}, nullptr);
  ASSERT_NE(GameModel::LocationInfo, nullptr);
  EXPECT_EQ(GameModel::LocationInfo->BackgroundIndex(), 0);
  EXPECT_EQ(GameModel::LocationInfo->MissionText(), "Default");
  // The label is built from the victory rule and not from the location's own text, which is
  // "Default".
  EXPECT_EQ(battle.missionText->text, "Destroy castle of the opponent");
  EXPECT_FALSE(CastleBattle::Shown("Mission"));
  // The pieces are found by tag and all brought down, because the castle's strength may be spread
  // over several of them.
  for (GameObject* piece : GameObject::FindGameObjectsWithTag("Enemy Castle")) piece->GetComponent<Castle>()->lives = 0.f;
  engine.RunSeconds(2.0);
  EXPECT_EQ(PlayerPrefs::GetInt("0_1COMPLETE", 0), 1);
  // Exactly one entry, although frames go on running after the victory: completion may not be
  // reported again on each of them.
  EXPECT_EQ(battle.quiet.Count("LOG EVENT: Completed 0_1"), 1);
}

TEST_F(CastleBattleTest, TheStartPanelFadesOutAndTheGamePanelComesUp) {
  CastleBattle battle(engine, {false, 0, 0});
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(CastleBattle::Shown("Start panel/Title")) << "its children go at once";
  EXPECT_TRUE(CastleBattle::Shown("Start panel"));
  EXPECT_FALSE(CastleBattle::Shown("Game panel"));
  engine.RunSeconds(1.5);
  EXPECT_FALSE(CastleBattle::Shown("Start panel"));
  EXPECT_TRUE(CastleBattle::Shown("Game panel"));
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// The one scene name gives two different battles, chosen by whether LocationInfo is set.
// CharacterManager and MaterialsSettings are expected in both, while Manager and GameController
// exclude each other.
TEST(CastleLayout, GameWithALocationIsTheCastleBattleAndNoneOfTheFormationBattle) {
  struct Case {
    bool location;
    std::vector<const char*> present, absent;
  } cases[] = {
      {true, {"Manager", "EnemySpawner", "CharacterManager", "MaterialsSettings", "Enemy spawn position", "Minimap"},
       {"GameController", "FormationButtons", "ArmySpawnOrigin"}},
      {false, {"GameController", "FormationButtons", "CharacterManager", "MaterialsSettings"},
       {"Manager", "EnemySpawner", "Minimap"}},
  };
  for (const Case& c : cases) {
    test::ResetBattleModel();
    PlayerPrefs::UseMemoryOnly();
    LogCapture quiet;
    Engine engine;
    // Must be set before the scene is loaded, because the choice of objects is made during
    // loading. The other case relies on the reset above having left it null.
    if (c.location) GameModel::LocationInfo = CastleBattle::Location("0_3");
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    for (const char* name : c.present) EXPECT_NE(GameObject::Find(name), nullptr) << name << " location " << c.location;
    for (const char* name : c.absent) EXPECT_EQ(GameObject::Find(name), nullptr) << name << " location " << c.location;
    // Clears LocationInfo again; the static would otherwise carry over and turn a later load of
    // "Game" into a castle battle.
    test::ResetBattleModel();
  }
}

}  // namespace
}  // namespace tv
