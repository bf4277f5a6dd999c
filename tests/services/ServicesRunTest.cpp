// The program's own runs: what a fresh player, a consenting one and the quit alert leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunTorvaline.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

// A file that can't be opened reads as an empty string, so a search for an expected event then
// fails instead of stopping the test.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The three runs share one preferences file, so the consent given in the second still holds in the
// third. The events file appears beside it.
TEST(ServicesRun, AFreshPlayerSendsNothingAndConsentWritesTheEventsInOrder) {
  test::TempAssets dir;
  const std::string prefs = (dir.root() / "prefs.json").string();
  test::ProgramResult run = test::RunTorvaline("--headless --scene Game --seconds 5 --prefs " + prefs);
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("consent=none events=0 ads=0"), std::string::npos) << run.out;
  // The level start is logged even though the summary counts no events: without consent it goes to
  // the log and no further.
  EXPECT_NE(run.out.find("LOG EVENT: Start Level EASYMODE:"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.root() / "analytics.jsonl"));

  // The overlay's accept button does nothing until its toggle is on.
  dir.Write("accept.json", R"({"actions": [{"at": 0.5, "press": "Accept start policy"},
    {"at": 0.6, "call": "Start policy toggle", "method": "Press"}, {"at": 0.7, "press": "Accept start policy"}]})");
  // The script acts after the overlay has appeared. The press at 0.5 s finds the button disabled,
  // 0.6 s switches the toggle and 0.7 s accepts, so the summary counts a single event.
  run = test::RunTorvaline("--headless --scene Game --seconds 1 --prefs " + prefs + " --script " +
                           (dir.root() / "accept.json").string());
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("consent=accepted events=1"), std::string::npos) << run.out;
  EXPECT_EQ(ReadAll(dir.root() / "analytics.jsonl").rfind("{\"event\": \"OnClickAcceptStartPolicy\"", 0), 0u);

  // Removes the event of the second run, so that the order below is that of the third run alone.
  std::filesystem::remove(dir.root() / "analytics.jsonl");
  run = test::RunTorvaline("--headless --scene Game --seconds 1 --prefs " + prefs);
  ASSERT_EQ(run.code, 0) << run.out;
  const std::string events = ReadAll(dir.root() / "analytics.jsonl");
  const size_t app = events.find("Start App EASYMODE:"), level = events.find("Start Level EASYMODE:"),
               started = events.find("Started App");
  EXPECT_EQ(events.rfind("{\"event\": \"Start App EASYMODE:", 0), 0u) << events;
  EXPECT_LT(app, level);
  EXPECT_LT(level, started);
  // A missing "Started App" would give npos, the largest value, and still pass the comparison
  // above, so its presence is checked separately.
  EXPECT_NE(started, std::string::npos);
  EXPECT_EQ(events.find("placeholder"), std::string::npos);  // no key of the settings
}

TEST(ServicesRun, EscapeAsksAndOnlyOkEndsTheRun) {
  struct Case {
    const char* answer;
    bool endsEarly;
  } cases[] = {{"Ok", true}, {"Cancel", false}};
  for (const Case& c : cases) {
    test::TempAssets dir;
    dir.Write("quit.json", std::string(R"({"prefs": {"AGREED_START_POLICY": 1}, "actions": [{"at": 0.5, "key": "escape"},
      {"at": 1.0, "alert": ")") + c.answer + R"("}]})");
    const test::ProgramResult run = test::RunTorvaline("--headless --scene Game --seconds 3 --script " +
                                                       (dir.root() / "quit.json").string());
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("ALERT Torvaline | Are you sure you want to quit?"), std::string::npos) << run.out;
    // Three seconds at 60 frames each make 180 frames. "Ok" at 1.0 s ends the run sooner, so that
    // count is absent; "Cancel" lets it run to the end. The trailing space keeps a longer number
    // such as 1800 from matching.
    EXPECT_EQ(run.out.find("frames=180 ") == std::string::npos, c.endsEarly) << c.answer << run.out;
  }
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

TEST(ServicesRun, TheFourthBattleEndOfARunShowsTheHouseAdUnlessOptedOut) {
  struct Case {
    int optOut;
    const char* tail;
    // With consent the first three battle ends each log one refusal and the fourth shows the ad.
    // After the opt-out nothing is counted, so there is not even a refusal.
    int notShown;
  } cases[] = {{0, "ads=1", 3}, {1, "consent=optout events=0 ads=0", 0}};
  for (const Case& c : cases) {
    test::TempAssets dir;
    std::string script = R"({"prefs": {"AGREED_START_POLICY": 1, "OPT_OUT_TOGGLE": )" + std::to_string(c.optOut) +
                         R"(}, "actions": [)";
    // The losses come at 1, 8, 15 and 22 seconds. The run lasts 29, which leaves the last one the
    // same seven seconds to reload the scene and show the ad.
    for (int i = 0; i < 4; ++i)  // four lost battles, each reloading "Game"
      script += std::string(i ? ", " : "") + R"({"at": )" + std::to_string(1 + 7 * i) +
                R"(, "call": "GameController", "method": "SetYouLost"})";
    dir.Write("lose4.json", script + "]}");
    const test::ProgramResult run = test::RunTorvaline("--headless --scene Game --seconds 29 --prefs " +
                                                       (dir.root() / "prefs.json").string() + " --script " +
                                                       (dir.root() / "lose4.json").string());
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(c.tail), std::string::npos) << run.out;
    size_t n = 0;
    // Searching on from one past each hit counts every occurrence.
    for (size_t at = run.out.find("ADS Don't display Interstitial"); at != std::string::npos;
         at = run.out.find("ADS Don't display Interstitial", at + 1))
      ++n;
    EXPECT_EQ(n, static_cast<size_t>(c.notShown));
    EXPECT_EQ(run.out.find("ADS ShowInterstialGameOverSurvival") != std::string::npos, c.optOut == 0);
    // The preferences path lies in the temporary directory, so an events file would appear there;
    // after the opt-out none may.
    EXPECT_EQ(std::filesystem::exists(dir.root() / "analytics.jsonl"), c.optOut == 0);
  }
}

}  // namespace
}  // namespace tv
