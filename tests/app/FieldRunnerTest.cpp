// The kept battlefield end to end: the run line's obstacles and field across fresh runs, a lost replay and a win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "support/RunTorvaline.h"
#include "support/TempAssets.h"

namespace {

using tv::test::LaunchTorvaline;
using tv::test::RunLineField;

std::string Scripts() { return (std::filesystem::path(TORVALINE_SOURCE_ASSETS) / "scripts").string(); }

// A fresh headless run of "Game" at `level` for 60 frames, with prefs of its own.
std::future<tv::test::ProgramResult> FreshRun(const tv::test::TempAssets& dir, int level, const std::string& name) {
  // The name goes into both the script and prefs files, so runs sharing one folder need different
  // names.
  const std::string script = (dir.root() / (name + ".json")).string();
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(script) << R"({"prefs": {"LEVEL": )" << level << R"(}, "actions": []})";
  return LaunchTorvaline("--headless --scene Game --frames 60 --seed 1 --prefs " + (dir.root() / (name + "-prefs.json")).string() +
                         " --script " + script);
}

// The same shipped script and seed, stopped after `frames`.
std::future<tv::test::ProgramResult> ScriptRun(const tv::test::TempAssets& dir, const std::string& script, int frames) {
  // The frame count is part of the prefs name, which keeps the 300 and 3000 frame runs of one
  // script from sharing stored state.
  return LaunchTorvaline("--headless --scene Game --frames " + std::to_string(frames) + " --seed 1 --prefs " +
                         (dir.root() / (script + std::to_string(frames) + "-prefs.json")).string() + " --script " +
                         Scripts() + "/" + script + ".json");
}

TEST(FieldRunner, TheFieldStandsForALevelAndChangesWithTheNext) {
  tv::test::TempAssets dir;
  // The six programs are launched before the first get(), so they may run side by side.
  auto five = FreshRun(dir, 5, "five"), fiveAgain = FreshRun(dir, 5, "five-again");
  auto lostStart = ScriptRun(dir, "level21", 300), lost = ScriptRun(dir, "level21", 3000);
  auto wonStart = ScriptRun(dir, "easy_win", 300), won = ScriptRun(dir, "easy_win", 3000);
  const auto a = five.get(), b = fiveAgain.get(), l0 = lostStart.get(), l = lost.get(), w0 = wonStart.get(), w = won.get();
  for (const auto* r : {&a, &b, &l0, &l, &w0, &w}) ASSERT_EQ(r->code, 0) << r->out;

  EXPECT_GE(std::stoi(RunLineField(a.out, "obstacles")), 50) << a.out;
  // Separate prefs files mean the match must come from the level and seed, not from a stored
  // field.
  EXPECT_EQ(RunLineField(a.out, "field"), RunLineField(b.out, "field"));

  ASSERT_EQ(RunLineField(l.out, "result"), "defeat") << l.out;
  EXPECT_EQ(RunLineField(l.out, "field"), RunLineField(l0.out, "field")) << "the replayed level keeps its field";

  ASSERT_EQ(RunLineField(w.out, "result"), "victory") << w.out;
  // Level 4 confirms that the win has been counted before the fields are compared.
  ASSERT_EQ(RunLineField(w.out, "level"), "4");
  EXPECT_NE(RunLineField(w.out, "field"), RunLineField(w0.out, "field")) << "the won level's field was replaced";
  // A bare "-" could also differ from the starting field, so it is ruled out by itself.
  EXPECT_NE(RunLineField(w.out, "field"), "-");
}

}  // namespace
