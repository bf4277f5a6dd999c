// Two torvaline processes on loopback play the shipped two-player scripts: the joining player wins, both devices
// report one end with one hash, a third device is refused meanwhile; a joiner that quits leaves the host "left".
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "support/RunTorvaline.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

std::future<ProgramResult> Launch(const std::string& args) {
  return std::async(std::launch::async, [args] { return RunTorvaline(args); });
}

std::string Field(const std::string& out, const std::string& name) {
  const auto run = out.rfind("run: ");
  if (run == std::string::npos) return "(no run line)";
  const auto at = out.find(" " + name + "=", run);
  if (at == std::string::npos) return "(no " + name + ")";
  const auto from = at + name.size() + 2;
  return out.substr(from, out.find_first_of(" \n", from) - from);
}

std::string Script(const char* name) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  return std::string(" --script ") + (assets ? assets : "assets") + "/scripts/" + name;
}

std::string Port(int offset) { return std::to_string(21000 + (getpid() * 3 + offset) % 19000); }

TEST(TwoPlayerRun, TheJoiningPlayerWinsTheScriptedBattleAndAThirdDeviceIsRefused) {
  const std::string port = Port(0);
  const std::string pace = " --headless --scene Multiplayer --speed 6 --seconds 400 ";
  auto host = Launch(pace + "--host " + port + Script("two_player_host.json"));
  std::this_thread::sleep_for(300ms);
  auto join = Launch(pace + "--join 127.0.0.1:" + port + Script("two_player_join.json"));
  std::this_thread::sleep_for(2500ms);
  ProgramResult third = RunTorvaline(" --headless --scene Multiplayer --speed 6 --seconds 20 --join 127.0.0.1:" + port);
  EXPECT_EQ(third.code, 3) << third.out;
  ProgramResult j = join.get(), h = host.get();
  ASSERT_EQ(h.code, 0) << h.out;
  ASSERT_EQ(j.code, 0) << j.out;
  for (const ProgramResult* r : {&h, &j}) {
    EXPECT_EQ(Field(r->out, "end"), "castle") << r->out;
    EXPECT_EQ(Field(r->out, "winner"), "2") << r->out;
  }
  EXPECT_EQ(Field(h.out, "side"), "1");
  EXPECT_EQ(Field(j.out, "side"), "2");
  EXPECT_EQ(Field(h.out, "title"), "defeat");
  EXPECT_EQ(Field(j.out, "title"), "victory");
  EXPECT_EQ(Field(h.out, "hash"), Field(j.out, "hash"));
  EXPECT_EQ(Field(h.out, "kills"), Field(j.out, "kills"));
  EXPECT_EQ(Field(h.out, "duration"), Field(j.out, "duration"));
  EXPECT_LT(std::stof(Field(h.out, "duration")), 180.f) << "a scripted battle ends within 3 minutes";
}

TEST(TwoPlayerRun, AJoinerThatQuitsMidBattleLeavesTheHostWithItsResult) {
  const std::string port = Port(1);
  const std::string pace = " --headless --scene Multiplayer --speed 6 ";
  auto host = Launch(pace + "--seconds 400 --host " + port + Script("two_player_host.json"));
  std::this_thread::sleep_for(300ms);
  ProgramResult j = RunTorvaline(pace + "--seconds 30 --join 127.0.0.1:" + port + Script("two_player_join.json"));
  EXPECT_EQ(j.code, 0) << j.out;
  ProgramResult h = host.get();
  EXPECT_EQ(h.code, 0) << h.out;
  EXPECT_EQ(Field(h.out, "end"), "left") << h.out;
  EXPECT_EQ(Field(h.out, "title"), "left") << h.out;
}

}  // namespace
}  // namespace tv::test
