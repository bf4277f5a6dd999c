// The torvaline program end to end: flags, scripts and the final run line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunTorvaline.h"
#include "support/TempAssets.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TORVALINE_TEST_FIXTURES) / "bad-input";

using Result = tv::test::ProgramResult;
using tv::test::RunTorvaline;

// Gives the tests a small asset folder: a build list naming Start, one good script and several
// files broken in one way apiece. SetUp writes them anew before each test, so a test may overwrite
// one, as the build list test does.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("scenes/build.json", R"({"scenes": ["Start"]})");
    assets.Write("scenes/Start.json", R"({"objects": [{"name": "Thing"}]})");
    // The text stops inside the list, which makes it malformed JSON rather than a scene with bad
    // contents.
    assets.Write("scenes/Broken.json", R"({"objects": [)");
    assets.Write("good.json", R"({"prefs": {"LEVEL": 21}, "actions": [{"at": 0.5, "tap": [10, 10]}, {"frame": 3, "key": "escape"}]})");
    assets.Write("bad.json", R"({"actions": [{"at": 1, "call": "Thing"}]})");
    assets.Write("bad-location.json", R"({"actions": [{"at": 1, "location": {"id": "0_3", "background": -2}}]})");
    assets.Write("bad-location-key.json", R"({"actions": [{"at": 1, "location": {"castle": 1}}]})");
  }
  // `extra` goes last, after the valid flags, so a case that repeats --assets or --prefs is judged
  // by its own value.
  std::string Flags(const std::string& extra) const { return "--headless --assets " + assets.root().string() + " " + extra; }
  static std::string Script(const std::string& name) { return "--script " + (kFixtures / "scripts" / (name + ".json")).string(); }
  tv::test::TempAssets assets;
};

TEST_F(Runner, HeadlessRunEndsWithTheRunLine) {
  // The default frame lasts 1/60 s: 30 frames make 0.50 s.
  Result r = RunTorvaline(Flags("--frames 30 --script " + (assets.root() / "good.json").string()));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("run: scene=Start frames=30 time=0.50"), std::string::npos) << r.out;
}

TEST_F(Runner, EveryFrameLastsTheDeltaTheFlagAsks) {
  struct Case {
    std::string dt;
    // 10 x 0.05 = 0.50 and 10 x 0.5 = 5.00; the second shows that a half-second frame is not
    // shortened.
    std::string line;
  } cases[] = {{"0.05", "frames=10 time=0.50"}, {"0.5", "frames=10 time=5.00"}};
  for (const auto& c : cases) {
    Result r = RunTorvaline(Flags("--frames 10 --dt " + c.dt));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << "--dt " << c.dt << " printed: " << r.out;
  }
}

TEST_F(Runner, BadInputIsAOneLineErrorWithExitCodeTwoAndNoPrefsWritten) {
  const std::string prefs = (assets.root() / "prefs.json").string();
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"--bogus", "unknown flag '--bogus'"},
      {"--frames many", "--frames takes a whole number"},
      {"--scene Nowhere", "no scene 'Nowhere'"},
      {"--scene Broken", "scenes/Broken.json: malformed JSON"},
      {"--script " + (assets.root() / "bad.json").string(), "bad.json: /actions/0: \"call\" needs an object name and a \"method\""},
      {"--script /no/such/file.json", "cannot open the script"},
      {"--script " + (assets.root() / "bad-location.json").string(),
       "bad-location.json: /actions/0: /location/background: expected a whole number from 0 to 1000"},
      {"--script " + (assets.root() / "bad-location-key.json").string(), "/actions/0: /location/castle: unknown key"},
      {"--scene ''", "--scene needs a scene name"},
      {"--screenshot /no/such/folder/shot.png", "--screenshot: no folder '/no/such/folder'"},
      {"--screenshot " + assets.root().string(), "is a folder"},
      {"--prefs " + assets.root().string(), "is a folder, not a file"},
      {"--prefs /dev/zero", "is a device, not a file"},
      {"--assets " + kFixtures.string() + " --scene NumberBeyondDouble",
       "scenes/NumberBeyondDouble.json: /objects/0/position/1: number out of range: '1e400'"},
      {Script("frame-beyond-int"), "frame-beyond-int.json: /actions/0: \"frame\" must be a whole number from 0 to 2147483647"},
      {Script("at-beyond-double"), "at-beyond-double.json: /actions/0/at: number out of range: '1e400'"},
      {Script("prefs-level-beyond-int"), "/prefs/LEVEL: a stored integer lies from -2147483648 to 2147483647"},
      {Script("prefs-float-beyond-float"), "/prefs/volume: number out of range for a stored float"},
      {Script("arg-beyond-int"), "/actions/0: \"arg\" is out of range"},
      {Script("tap-beyond-float"), "/actions/0: \"tap\" needs [x, y] in pixels"},
  };
  for (const auto& c : cases) {
    // The valid --prefs comes before the case's own arguments, so that the last check can look for
    // a file that a run with good input would write.
    Result r = RunTorvaline(Flags("--prefs " + prefs + " " + c.args));
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << " printed: " << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << " printed more than one line: " << r.out;
    EXPECT_FALSE(std::filesystem::exists(prefs)) << c.args;
  }
}

TEST_F(Runner, AFaultInTheBuildListIsOneLine) {
  // The byte position counts from 1 and marks the last character of the number: in the second list
  // 1e400 takes bytes 22 to 26.
  struct Case {
    const char* list;
    const char* message;
  } cases[] = {
      {R"({"scenes": 3})", "scenes/build.json: /scenes: expected a list of scene names"},
      {R"({"scenes": ["Start", 1e400]})", "scenes/build.json: /scenes/1: number out of range: '1e400' (at byte 26)"},
      {R"({"scenes": []})", "scenes/build.json lists no scene to start in"},
  };
  for (const auto& c : cases) {
    assets.Write("scenes/build.json", c.list);
    Result r = RunTorvaline(Flags("--frames 1"));
    EXPECT_EQ(r.code, 2) << c.list;
    // Equality with the whole output checks the program's prefix and the line end too, and leaves
    // no room for further text.
    EXPECT_EQ(r.out, std::string("torvaline: ") + c.message + "\n") << c.list;
  }
}

TEST_F(Runner, ScriptPrefsReachTheFileOfACleanRun) {
  const std::string prefs = (assets.root() / "prefs.json").string();
  Result r = RunTorvaline(Flags("--frames 2 --prefs " + prefs + " --script " + (assets.root() / "good.json").string()));
  ASSERT_EQ(r.code, 0) << r.out;
  // Counterpart of the bad-input test, which expects no such file after exit code 2.
  ASSERT_TRUE(std::filesystem::exists(prefs));
}

// The value of `name=` on the run line, or "" when it is missing.
// The whole prefs file a run wrote.
std::string StoredText(const std::string& path) {
  // Read raw, with the file's own spacing, so searches in it need the space after the colon, as in
  // "0_3COMPLETE": 1. A file that can't be opened gives "".
  std::ifstream stored(path);
  return std::string((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
}

// The last "run: " counts, in case the log holds the same text earlier. The name is searched with
// its leading space and "=", so gold does not match inside a longer name; the + 2 skips those two
// characters. In "run: gold=12" the match is at 4 and the value starts at 4 + 4 + 2 = 10.
std::string RunField(const std::string& out, const std::string& name) {
  const size_t line = out.rfind("run: ");
  if (line == std::string::npos) return "";
  const size_t at = out.find(" " + name + "=", line);
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 2;
  return out.substr(from, out.find_first_of(" \n", from) - from);
}

// A battle of the shipped "Game" scene with a drag across the middle of the field once it runs.
class BattleRunner : public ::testing::Test {
 protected:
  // Selects unit 0, then places ten units at 0.50 to 0.59 s on points 55, 69 and so on up to 55 +
  // 14 x 9 = 181, before the battle starts at 1.0.
  void SetUp() override {
    std::string actions = R"({"at": 0.45, "call": "CharacterManager", "method": "OnSelectUnit", "arg": 0},)";
    // i stays below 50, so 50 + i has two digits and the text after "0." reads as hundredths. The
    // comma ending a piece is valid because the battle order follows the last one.
    for (int i = 0; i < 10; ++i)
      actions += R"({"at": 0.)" + std::to_string(50 + i) + R"(, "call": "CharacterManager", "method": "SpawnCharacter", "arg": "FormationButtons/Point )" +
                 std::to_string(55 + 14 * i) + R"("},)";
    dir.Write("drag.json", R"({"prefs": {"LEVEL": 3}, "actions": [)" + actions +
                               R"({"at": 1.0, "call": "GameController", "method": "OnBattlePlay"},
                                  {"at": 2.0, "drag": [[900, 360], [500, 360]], "seconds": 0.5, "hold": 0.1}]})");
  }
  // Replays the same battle from the start and stops it at `seconds`, so several calls read one
  // course of events at different times.
  Result Run(double seconds) const {
    return RunTorvaline("--headless --scene Game --seed 1 --seconds " + std::to_string(seconds) + " --script " +
                        (dir.root() / "drag.json").string());
  }
  tv::test::TempAssets dir;
};

// The location handed over at 0.5 s turns the scene into a castle battle; its numbers come back in
// the template paths, background 3 as Background3 and player castle 1 as PlayerCastle1. Surrender
// comes at 5.0 and the run ends at 10, which leaves 5 s to get back to the map.
TEST(CastleRunner, ASurrenderedCastleBattleIsLostAndBackOnTheMapWithinFiveSeconds) {
  tv::test::TempAssets dir;
  dir.Write("surrender.json", R"({"actions": [
    {"at": 0.5, "location": {"id": "0_3", "zone": 0, "index": 3, "background": 3, "playerCastle": 1, "enemyCastle": 3,
                             "unitTypes": 4}},
    {"at": 5.0, "call": "Manager", "method": "surrender"}]})");
  const std::string prefs = (dir.root() / "prefs.json").string();
  const Result r = RunTorvaline("--headless --scene Game --seed 1 --seconds 10 --prefs " + prefs + " --script " +
                                (dir.root() / "surrender.json").string());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("GameModel.LocationInfo.BackgroundIndex = 3"), std::string::npos) << r.out;
  for (const char* path : {"path = Backgrounds/Background3", "path = EnemyCastles/EnemyCastle3",
                           "path = PlayerCastles/PlayerCastle1", "path = Game/Gold/Gold0"})
    EXPECT_NE(r.out.find(path), std::string::npos) << path;
  EXPECT_EQ(RunField(r.out, "result"), "defeat") << r.out;
  EXPECT_EQ(RunField(r.out, "scene"), "Map") << r.out;
  EXPECT_EQ(RunField(r.out, "battle"), "castle") << r.out;
  EXPECT_EQ(RunField(r.out, "castles"), "2100/1960") << r.out;
  // A lost battle must leave no completion mark, neither in the log nor in the stored prefs below.
  EXPECT_EQ(r.out.find("0_3COMPLETE"), std::string::npos);
  const std::string text = StoredText(prefs);
  EXPECT_EQ(text.find("0_3COMPLETE"), std::string::npos) << text;
}

TEST(CastleRunner, ACastleBattleLeftAloneKeepsTheStartGoldUntilTheFirstTrickle) {
  tv::test::TempAssets dir;
  dir.Write("handover.json", R"({"actions": [{"at": 0.5, "location": {"id": "0_3", "zone": 0, "index": 3,
    "background": 3, "playerCastle": 1, "enemyCastle": 3, "unitTypes": 4}}]})");
  // Three runs of the same script and seed stand for one battle looked at three times. At 0.4 s
  // the location has not been handed over yet, so start is the gold from before; 30.3 and 31.3 lie
  // on either side of the first trickle, whose size must be 5 to 9.
  const auto goldAt = [&](const char* seconds) {
    const Result r = RunTorvaline(std::string("--headless --scene Game --seed 1 --seconds ") + seconds + " --script " +
                                  (dir.root() / "handover.json").string());
    // ASSERT_EQ can't be used here: it returns without a value, and this lambda returns an int.
    EXPECT_EQ(r.code, 0) << r.out;
    return std::stoi(RunField(r.out, "gold"));
  };
  const int start = goldAt("0.4"), before = goldAt("30.3"), after = goldAt("31.3");
  EXPECT_EQ(before, start) << "the castle battle sets no gold of its own";
  EXPECT_GE(after - before, 5);
  EXPECT_LE(after - before, 9);
}

TEST(CastleRunner, TheShippedCastleScriptWinsLocationZeroThreeAndStoresIt) {
  tv::test::TempAssets dir;
  const std::string prefs = (dir.root() / "prefs.json").string();
  const char* assets = std::getenv("TORVALINE_ASSETS");
  // Building a path from a null pointer is undefined, so the variable is checked before use.
  ASSERT_NE(assets, nullptr);
  const Result r = RunTorvaline("--headless --scene Game --seconds 600 --seed 1 --prefs " + prefs + " --script " +
                                (std::filesystem::path(assets) / "scripts" / "castle_0_3.json").string());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(RunField(r.out, "result"), "victory") << r.out;
  EXPECT_EQ(RunField(r.out, "scene"), "Map") << r.out;
  EXPECT_GE(std::stoi(RunField(r.out, "bombs")), 1) << "the builder's walking bombs reach the player's troops";
  const std::string text = StoredText(prefs);
  EXPECT_NE(text.find("\"0_3COMPLETE\": 1"), std::string::npos) << text;
}

// From the map's first zone into the tutorial's castle battle and back: one more star, stored once and logged once;
// the script's battle orders are skipped, not failed, once the map is back.
TEST(CampaignRunner, TheShippedCampaignScriptWinsLocationZeroZeroAndReturnsToTheMap) {
  tv::test::TempAssets dir;
  const std::string prefs = (dir.root() / "prefs.json").string();
  const char* assets = std::getenv("TORVALINE_ASSETS");
  ASSERT_NE(assets, nullptr);
  const Result r = RunTorvaline("--headless --scene Map --seconds 600 --prefs " + prefs + " --script " +
                                (std::filesystem::path(assets) / "scripts" / "campaign_win.json").string());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(RunField(r.out, "scene"), "Map") << r.out;
  EXPECT_EQ(RunField(r.out, "stars"), "1") << r.out;
  EXPECT_EQ(RunField(r.out, "zone"), "0") << r.out;
  // Counting, not just finding, shows a second log entry. Starting the next search at at + 1 moves
  // past the match just counted.
  size_t events = 0;
  for (size_t at = r.out.find("LOG EVENT: Completed 0_0"); at != std::string::npos;
       at = r.out.find("LOG EVENT: Completed 0_0", at + 1))
    ++events;
  EXPECT_EQ(events, 1u) << r.out;
  EXPECT_EQ(r.out.find("Error:"), std::string::npos) << r.out;
  const std::string text = StoredText(prefs);
  EXPECT_NE(text.find("\"0_0COMPLETE\": 1"), std::string::npos) << text;
}

TEST(ExtrasRunner, TheExtrasArmyFiresBallsAndSetsOffBombsTheSameWayTwice) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  ASSERT_NE(assets, nullptr);
  const std::string script = (std::filesystem::path(assets) / "scripts" / "extras.json").string();
  // Three seeds keep the test from resting on one lucky course; either result is accepted, as long
  // as the battle ends and both counts are above 0.
  for (const char* seed : {"1", "2", "3"}) {
    SCOPED_TRACE(seed);
    tv::test::TempAssets dir;
    const std::string args = std::string("--headless --scene Game --seconds 240 --seed ") + seed + " --prefs " +
                             (dir.root() / "prefs.json").string() + " --script " + script;
    const Result a = RunTorvaline(args);
    ASSERT_EQ(a.code, 0) << a.out;
    const std::string result = RunField(a.out, "result");
    EXPECT_TRUE(result == "victory" || result == "defeat") << a.out;
    EXPECT_GT(std::stoi(RunField(a.out, "balls")), 0) << a.out;
    EXPECT_GT(std::stoi(RunField(a.out, "bombs")), 0) << a.out;
    EXPECT_EQ(a.out.find("no template"), std::string::npos) << a.out;
    if (std::string(seed) != "1") continue;
    // The first run's prefs could give the second a different start, so they go before the same
    // arguments are used again.
    std::filesystem::remove(dir.root() / "prefs.json");
    const Result b = RunTorvaline(args);
    EXPECT_EQ(RunField(a.out, "hash"), RunField(b.out, "hash")) << "the same line twice";
  }
}

TEST_F(BattleRunner, ADragAcrossTheFieldMovesTheBattleCameraWhichGlidesOnAfterTheRelease) {
  // The drag runs from 2.0 s to 2.5 s, holds until 2.6 s and is released in the frame after.
  const double at[] = {1.9, 2.6, 3.2, 3.7};
  // Four separate runs, one per time: before the drag, at the end of its hold, then 0.6 s and 1.1
  // s after that. The script and seed are the same, so the values read as one camera path.
  float x[4];
  for (int i = 0; i < 4; ++i) {
    const Result r = Run(at[i]);
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string camera = RunField(r.out, "camera");
    ASSERT_FALSE(camera.empty()) << r.out;
    x[i] = std::stof(camera);
  }
  // The drag begins at 2.0, so at 1.9 the camera must still stand exactly at its start, 0.
  EXPECT_EQ(x[0], 0.f);
  // Dragged leftwards, the camera moves against the finger, to the right, and keeps going once let go.
  EXPECT_GT(x[1], 20.f);
  EXPECT_GT(x[2], x[1]);
  // The finger is long gone by 3.2, so growth from there to 3.7 comes from the glide alone, not
  // the drag.
  EXPECT_GT(x[3], x[2]) << "half a second later the glide still carries it";
}

// The shipped action-mode battle: every mode entered, aimed and used; without the mode buttons nothing of theirs
// happens. The same script and seed give the same line.
TEST(ActionModesRunner, EveryModeHurtsOrHealsAndTheRunRepeatsOnlyWithTheModeButtons) {
  const std::filesystem::path script = std::filesystem::path(TORVALINE_SOURCE_ASSETS) / "scripts" / "action_modes.json";
  const std::string flags = "--headless --scene Game --seconds 240 --seed 1 --script ";
  const Result first = RunTorvaline(flags + script.string()), second = RunTorvaline(flags + script.string());
  ASSERT_EQ(first.code, 0) << first.out;
  const std::string result = RunField(first.out, "result");
  EXPECT_TRUE(result == "victory" || result == "defeat") << first.out;
  EXPECT_GT(std::stoi(RunField(first.out, "hurt")), 0) << first.out;
  EXPECT_GT(std::stoi(RunField(first.out, "healed")), 0) << first.out;
  EXPECT_EQ(RunField(first.out, "mode"), "none");
  // Comparing from the last "run:" to the end takes in the whole line, whatever its fields, while
  // log text before it may differ.
  EXPECT_EQ(first.out.substr(first.out.rfind("run:")), second.out.substr(second.out.rfind("run:")));

  // The same actions without the calls that enter the modes.
  std::ifstream in(script);
  nlohmann::json j = nlohmann::json::parse(in);
  auto& actions = j["actions"];
  // remove_if moves the kept actions forward and erase cuts the tail. value() gives "" for an
  // action with no method, such as a tap, so such actions stay.
  actions.erase(std::remove_if(actions.begin(), actions.end(),
                               [](const nlohmann::json& a) { return a.value("method", "") == "OnButtonPremiumMode"; }),
                actions.end());
  tv::test::TempAssets dir;
  dir.Write("plain.json", j.dump());
  const Result plain = RunTorvaline(flags + (dir.root() / "plain.json").string());
  ASSERT_EQ(plain.code, 0) << plain.out;
  // Zero on both counts shows that the hurt and healing above came from the modes and not from the
  // ordinary battle.
  EXPECT_EQ(RunField(plain.out, "hurt"), "0") << plain.out;
  EXPECT_EQ(RunField(plain.out, "healed"), "0") << plain.out;
}

// The soak script plays the easy win again after every reload of the scene; each battle is logged and counted.
// Without "every_load" the reloaded scene waits for a player who never comes.
TEST(SoakRunner, EveryLoadPlaysTheBattleAgainAndEachOneIsLoggedAndCounted) {
  const std::filesystem::path scripts = std::filesystem::path(TORVALINE_SOURCE_ASSETS) / "scripts";
  const std::string flags = "--headless --scene Game --seconds 70 --seed 1 --script ";
  const Result soak = RunTorvaline(flags + (scripts / "soak.json").string());
  ASSERT_EQ(soak.code, 0) << soak.out;
  // Two victories must fit into the 70 s, and the log count has to agree with the battles field of
  // the run line.
  size_t over = 0;
  for (size_t at = soak.out.find("Battle over: victory"); at != std::string::npos; at = soak.out.find("Battle over: victory", at + 1))
    ++over;
  EXPECT_EQ(over, 2u) << soak.out;
  EXPECT_EQ(RunField(soak.out, "battles"), "2") << soak.out;
  EXPECT_EQ(RunField(soak.out, "level"), "3") << "the stored level is set again before each battle";
  // The same 70 s without the repeat: one battle, so the second one above is owed to the soak
  // script.
  const Result once = RunTorvaline(flags + (scripts / "easy_win.json").string());
  ASSERT_EQ(once.code, 0) << once.out;
  EXPECT_EQ(RunField(once.out, "battles"), "1") << once.out;
}

}  // namespace

namespace {

// Own suite name, with Runner's assets, so the tests that need a display can be picked or left out
// by name.
class Window : public Runner {};

TEST_F(Window, OpensUnderAVirtualDisplayAndQuitsOnRequest) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const char* dir = std::getenv("TORVALINE_BUILD_DIR");
  // No --headless here, so a real window opens. In the second command timeout sends SIGTERM after
  // 3 s; --preserve-status makes it return the program's own status, where it would otherwise
  // return 124 and fail the check even after a clean quit.
  const std::string program = std::string(dir ? dir : ".") + "/torvaline --assets " + assets.root().string();
  // Quits by itself after the frames asked for.
  EXPECT_EQ(std::system(("xvfb-run -a " + program + " --frames 20 >/dev/null 2>&1").c_str()), 0);
  // Quits cleanly when the system asks it to close (SDL turns SIGTERM into a quit request).
  EXPECT_EQ(std::system(("xvfb-run -a timeout --preserve-status -s TERM 3 " + program + " >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
