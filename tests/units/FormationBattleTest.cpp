// Whole formation battles in the "Game" scene, played from the shipped scripts on a fixed seed.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "model/GameController.h"
#include "platform/audio/AudioSource.h"
#include "units/BattleScenario.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {
namespace {

// Plays the "call" actions of a runner script at their times, as the headless runner does, until the battle is
// decided or `seconds` have passed. Returns the decided battle's snapshot; the world stays for inspection.
BattleRunReport::Snapshot PlayScript(std::unique_ptr<Engine>& engine, const std::string& script, double seconds) {
  LogCapture quiet;
  engine.reset();
  auto json = Assets::LoadJson("scripts/" + script);
  EXPECT_TRUE(json.has_value()) << script;
  if (!json) return {};
  engine = std::make_unique<Engine>(EngineConfig{.seed = 1});
  // Stored values go in after the engine has opened its (fresh) prefs and before the scene wakes, as the runner does.
  for (auto it = (*json)["prefs"].begin(); it != (*json)["prefs"].end(); ++it) PlayerPrefs::SetInt(it.key(), *it);
  EXPECT_TRUE(engine->LoadSceneNow("Game"));
  const nlohmann::json& actions = (*json)["actions"];
  size_t next = 0;
  while (Time::unscaledTime() < seconds && BattleRunReport::Current().result == BattleRunReport::Result::None) {
    engine->Step();
    for (; next < actions.size() && actions[next].value("at", 0.0) <= Time::unscaledTime() + 1e-9; ++next) {
      // value(): a missing key on a const object must not be read through operator[].
      const nlohmann::json& a = actions[next];
      const bool press = a.contains("press");
      GameObject* go = GameObject::Find(press ? a.value("press", std::string()) : a.value("call", std::string()));
      if (!go) continue;
      MethodArg arg;
      if (a.contains("arg")) {
        if (a["arg"].is_number_integer()) arg = a["arg"].get<int>();
        else if (a["arg"].is_string()) arg = a["arg"].get<std::string>();
      }
      for (auto& c : go->components())
        if (const MethodInfo* m =
                c->typeInfo() ? c->typeInfo()->FindMethod(press ? std::string("Press") : a.value("method", std::string()))
                              : nullptr) {
          m->Call(c.get(), arg);
          break;
        }
    }
  }
  return BattleRunReport::Current();
}

class FormationBattleTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUnits();
    PlayerPrefs::UseMemoryOnly();
  }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
    PlayerPrefs::UseMemoryOnly();
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(FormationBattleTest, EasyWinAtLevelThreeIsWonWithConsistentListsAndRaisesTheLevel) {
  const BattleRunReport::Snapshot end = PlayScript(engine_, "easy_win.json", 60.0);
  ASSERT_EQ(end.result, BattleRunReport::Result::Victory);
  EXPECT_EQ(end.enemy, 0);
  EXPECT_GT(end.player, 0);
  EXPECT_EQ(GameModel::Level(), 4);
  // Every enemy is out of both enemy lists; every player troop is live and in both of its other lists.
  EXPECT_TRUE(GameModel::EnemyTroops.empty());
  for (const auto& e : GameModel::EnemyAllUnits) EXPECT_FALSE(e);
  for (const auto& node : GameModel::PlayerTroops) {
    ASSERT_TRUE(node);
    int inAll = 0, inAllies = 0;
    for (const auto& o : GameModel::PlayerAllUnits) inAll += o.get() == node->gameObject();
    for (const auto& o : GameModel::AllyAllUnits) inAllies += o.get() == node->gameObject();
    EXPECT_EQ(inAll, 1);
    EXPECT_EQ(inAllies, 1);
  }
  EXPECT_EQ(static_cast<int>(GameModel::PlayerAllUnits.size()), end.player);
}

TEST_F(FormationBattleTest, TheSameScriptAndSeedEndInTheSameState) {
  const BattleRunReport::Snapshot first = PlayScript(engine_, "easy_win.json", 60.0);
  engine_.reset();
  test::ResetUnits();
  PlayerPrefs::UseMemoryOnly();
  const BattleRunReport::Snapshot second = PlayScript(engine_, "easy_win.json", 60.0);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.player, second.player);
  EXPECT_EQ(first.hash, second.hash);
}

TEST_F(FormationBattleTest, ASeededFirefightCountsEveryEnemyDeathAsOneKillAndEveryShotOnce) {
  LogCapture quiet;
  engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1});
  ASSERT_TRUE(test::BattleScenario::Build(*engine_, 60));
  const int enemies = static_cast<int>(GameModel::EnemyTroops.size());
  engine_->RunSeconds(30.0);
  int alive = 0;
  for (const auto& e : GameModel::EnemyTroops) alive += e ? 1 : 0;
  EXPECT_GT(Manager::enemiesKilled, 0);
  EXPECT_EQ(Manager::enemiesKilled, enemies - alive);
  EXPECT_GT(CombatStats::shots, 0);
  EXPECT_GT(CombatStats::hits, 0);
  EXPECT_LE(CombatStats::hits, CombatStats::shots);
  EXPECT_GT(CombatStats::ragdolls, 0);
}

TEST_F(FormationBattleTest, DefendPullsThePlayersArmyBackOntoItsOwnHalf) {
  // Defend at 5 s; the defence point lies behind the deployment grid.
  const BattleRunReport::Snapshot end = PlayScript(engine_, "defend.json", 15.0);
  ASSERT_EQ(end.result, BattleRunReport::Result::None);
  ASSERT_GT(end.player, 0);
  EXPECT_EQ(end.half, end.player);
  for (const auto& node : GameModel::PlayerTroops)
    if (node) EXPECT_LT(node->position().z, 0.f) << node->gameObject()->name();
}

TEST_F(FormationBattleTest, ABigBattleSoundsWithoutRestartingABusySource) {
  engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1});
  ASSERT_TRUE(test::BattleScenario::Build(*engine_, 200));
  const long started = AudioSource::clipsStarted, restarts = AudioSource::restartsWhilePlaying;
  for (int i = 0; i < 600; ++i) engine_->Step();
  EXPECT_GT(AudioSource::clipsStarted, started + 50) << "a battle of 200 is not silent";
  EXPECT_EQ(AudioSource::restartsWhilePlaying, restarts) << "a group started a source that was still playing";
}

}  // namespace
}  // namespace tv
