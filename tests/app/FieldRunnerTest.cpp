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
  const std::string script = (dir.root() / (name + ".json")).string();
  std::ofstream(script) << R"({"prefs": {"LEVEL": )" << level << R"(}, "actions": []})";
  return LaunchTorvaline("--headless --scene Game --frames 60 --seed 1 --prefs " + (dir.root() / (name + "-prefs.json")).string() +
                         " --script " + script);
}

TEST(FieldRunner, TheFieldStandsForALevelAndChangesWithTheNext) {
  tv::test::TempAssets dir;
  auto five = FreshRun(dir, 5, "five"), fiveAgain = FreshRun(dir, 5, "five-again"), twentyOne = FreshRun(dir, 21, "fresh21"),
       three = FreshRun(dir, 3, "fresh3");
  auto lost = LaunchTorvaline("--headless --scene Game --frames 3000 --seed 1 --prefs " + (dir.root() / "lost.json").string() +
                              " --script " + Scripts() + "/level21.json");
  auto won = LaunchTorvaline("--headless --scene Game --frames 3000 --seed 1 --prefs " + (dir.root() / "won.json").string() +
                             " --script " + Scripts() + "/easy_win.json");
  const auto a = five.get(), b = fiveAgain.get(), fresh21 = twentyOne.get(), fresh3 = three.get(), l = lost.get(), w = won.get();
  for (const auto* r : {&a, &b, &fresh21, &fresh3, &l, &w}) ASSERT_EQ(r->code, 0) << r->out;

  EXPECT_GE(std::stoi(RunLineField(a.out, "obstacles")), 50) << a.out;
  EXPECT_EQ(RunLineField(a.out, "field"), RunLineField(b.out, "field"));

  ASSERT_EQ(RunLineField(l.out, "result"), "defeat") << l.out;
  EXPECT_EQ(RunLineField(l.out, "field"), RunLineField(fresh21.out, "field")) << "the replayed level keeps its field";

  ASSERT_EQ(RunLineField(w.out, "result"), "victory") << w.out;
  ASSERT_EQ(RunLineField(w.out, "level"), "4");
  EXPECT_NE(RunLineField(w.out, "field"), RunLineField(fresh3.out, "field")) << "the won level's field was replaced";
  EXPECT_NE(RunLineField(w.out, "field"), "-");
}

}  // namespace
