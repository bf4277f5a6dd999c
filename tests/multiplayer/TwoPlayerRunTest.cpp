// Two torvaline processes on loopback play the shipped two-player scripts: the joining player wins, both devices
// report one end with one hash, a third device is refused meanwhile; a joiner that quits leaves the host "left",
// its last picture showing both sides' colours.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/render/Bitmap.h"
#include "support/RunTorvaline.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// Starts with a space so that it can be appended straight to an argument string.
std::string Script(const char* name) {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  return std::string(" --script ") + (assets ? assets : "assets") + "/scripts/" + name;
}

// Gives a port from 21000 to 39999. Process 1000 gets 24000 for offset 0 and 24001 for offset 1,
// while process 1001 starts at 24003, so neighbouring test processes running at once don't
// collide.
std::string Port(int offset) { return std::to_string(21000 + (getpid() * 3 + offset) % 19000); }

TEST(TwoPlayerRun, TheJoiningPlayerWinsTheScriptedBattleAndAThirdDeviceIsRefused) {
  const std::string port = Port(0);
  const std::string pace = " --headless --scene Multiplayer --speed 6 --seconds 400 ";
  auto host = LaunchTorvaline(pace + "--host " + port + Script("two_player_host.json"));
  // Gives the host time to open its port before the joiner connects.
  std::this_thread::sleep_for(300ms);
  auto join = LaunchTorvaline(pace + "--join 127.0.0.1:" + port + Script("two_player_join.json"));
  // The joiner must hold the second place before the third device tries, or the third could take
  // it.
  std::this_thread::sleep_for(2500ms);
  // This call blocks until the third device exits, while the battle goes on in the two launched
  // processes.
  ProgramResult third = RunTorvaline(" --headless --scene Multiplayer --speed 6 --seconds 20 --join 127.0.0.1:" + port);
  EXPECT_EQ(third.code, 3) << third.out;
  ProgramResult j = join.get(), h = host.get();
  ASSERT_EQ(h.code, 0) << h.out;
  ASSERT_EQ(j.code, 0) << j.out;
  for (const ProgramResult* r : {&h, &j}) {
    EXPECT_EQ(RunLineField(r->out, "end"), "castle") << r->out;
    EXPECT_EQ(RunLineField(r->out, "winner"), "2") << r->out;
  }
  EXPECT_EQ(RunLineField(h.out, "side"), "1");
  EXPECT_EQ(RunLineField(j.out, "side"), "2");
  EXPECT_EQ(RunLineField(h.out, "title"), "defeat");
  EXPECT_EQ(RunLineField(j.out, "title"), "victory");
  // Both devices must agree on the outcome: the titles differ by side, but hash, kills and
  // duration are the same.
  EXPECT_EQ(RunLineField(h.out, "hash"), RunLineField(j.out, "hash"));
  EXPECT_EQ(RunLineField(h.out, "kills"), RunLineField(j.out, "kills"));
  EXPECT_EQ(RunLineField(h.out, "duration"), RunLineField(j.out, "duration"));
  EXPECT_LT(std::stof(RunLineField(h.out, "duration")), 180.f) << "a scripted battle ends within 3 minutes";
}

TEST(TwoPlayerRun, AJoinerThatQuitsMidBattleLeavesTheHostWithItsResult) {
  const std::string port = Port(1);
  // Headless is left out here and added for the host alone, because the joiner has to draw the
  // screen for its picture.
  const std::string pace = " --scene Multiplayer --speed 6 ";
  // The port in the name keeps test processes that run side by side from overwriting each other's
  // picture.
  const std::string picture = (std::filesystem::temp_directory_path() / ("two_player_" + port + ".png")).string();
  auto host = LaunchTorvaline(pace + "--headless --seconds 400 --host " + port + Script("two_player_host.json"));
  std::this_thread::sleep_for(300ms);
  // The joiner leaves after 30 s with a picture of its screen mid-battle.
  ProgramResult j = RunTorvaline(pace + "--screenshot " + picture + " --seconds 30 --join 127.0.0.1:" + port +
                                 Script("two_player_join.json"));
  EXPECT_EQ(j.code, 0) << j.out;
  Bitmap shot = Bitmap::Load(picture);
  // Removed before the first assertion on the picture, so a failure leaves no file behind.
  std::filesystem::remove(picture);
  ASSERT_GT(shot.width(), 0) << j.out;
  std::set<uint32_t> colours;
  bool red = false, blue = false;
  const auto& px = shot.pixels();
  // Each pixel takes four bytes; the fourth is not used.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    // Only a strong, pure colour counts: (220, 30, 30) is red, but (220, 120, 30) is not, as its
    // green is too high.
    red |= px[i] > 200 && px[i + 1] < 50 && px[i + 2] < 50;
    blue |= px[i + 2] > 200 && px[i] < 50 && px[i + 1] < 50;
  }
  // A blank or single-coloured screen would fail here.
  EXPECT_GE(colours.size(), 8u);
  EXPECT_TRUE(red && blue) << "both sides' colours on the joiner's screen";
  ProgramResult h = host.get();
  EXPECT_EQ(h.code, 0) << h.out;
  EXPECT_EQ(RunLineField(h.out, "end"), "left") << h.out;
  EXPECT_EQ(RunLineField(h.out, "title"), "left") << h.out;
}

}  // namespace
}  // namespace tv::test
