// Two torvaline processes on loopback: the probe scene passes on both sides, a third player is refused as "full",
// a client sending random packets is cut off, and the host then serves a new client.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

#include "platform/net/RawEnet.h"
#include "support/RunTorvaline.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

TEST(NetProbeRun, TwoProcessesPassTheProbeAndTheHostShrugsOffAFullJoinAndAGarbageClient) {
  const std::string port = std::to_string(20000 + getpid() % 20000);
  const std::string pace = " --headless --scene NetProbe --speed 5 ";  // both sides alike: 5x wall time
  // The host outlives every client below; the first client stays connected for 8 s of wall time, so the third
  // join, started 3 s after it, meets a full host even when a busy machine is slow to start processes.
  auto host = LaunchTorvaline(pace + "--host " + port + " --seconds 150");
  std::this_thread::sleep_for(500ms);
  auto first = LaunchTorvaline(pace + "--join 127.0.0.1:" + port + " --seconds 40");
  std::this_thread::sleep_for(3000ms);
  ProgramResult third = RunTorvaline(pace + "--join 127.0.0.1:" + port + " --seconds 15");
  EXPECT_EQ(third.code, 3) << third.out;
  EXPECT_NE(third.out.find("full"), std::string::npos) << third.out;
  ProgramResult one = first.get();
  EXPECT_EQ(one.code, 0) << one.out;
  EXPECT_EQ(RunLineField(one.out, "net"), "client") << one.out;
  EXPECT_EQ(RunLineField(one.out, "players"), "2") << one.out;
  EXPECT_EQ(RunLineField(one.out, "probe"), "pass") << one.out;

  // Random packets from a client that never says hello.
  {
    RawEnet raw = RawEnet::Client(static_cast<uint16_t>(std::stoi(port)));
    for (int i = 0; i < 200 && !raw.connected(); ++i) {
      raw.Service();
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(raw.connected());
    std::mt19937 rng(7);
    int sent = 0;
    for (; sent < 10000 && raw.connected(); ++sent) {
      std::vector<uint8_t> packet(1 + rng() % 64);
      for (auto& b : packet) b = static_cast<uint8_t>(rng());
      raw.Send(packet);
      if (sent % 50 == 0) raw.Service();
    }
    for (int i = 0; i < 400 && raw.connected(); ++i) {
      raw.Service();
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(raw.connected()) << "cut off after " << sent << " packets";
    EXPECT_TRUE(raw.reason() == int(NetReason::BadMessages) || raw.reason() == int(NetReason::Flood)) << raw.reason();
  }

  ProgramResult two = RunTorvaline(pace + "--join 127.0.0.1:" + port + " --seconds 15");
  EXPECT_EQ(two.code, 0) << two.out;
  EXPECT_EQ(RunLineField(two.out, "probe"), "pass") << two.out;

  ProgramResult h = host.get();
  EXPECT_EQ(h.code, 0) << h.out;
  EXPECT_EQ(RunLineField(h.out, "net"), "host") << h.out;
  EXPECT_EQ(RunLineField(h.out, "probe"), "pass") << h.out;
  EXPECT_GE(std::stoi(RunLineField(h.out, "refused")), 1) << h.out;
}

TEST(NetProbeRun, NetworkFlagsFailWithOneLine) {
  struct Case {
    std::string args;
    int code;
    std::string message;
  } cases[] = {
      {"--headless --scene Game --host 7001 --frames 5", 2, "has no NetManager"},
      {"--headless --scene NetProbe --join 127.0.0.1:1 --seconds 40 --speed 20", 3, "could not join 127.0.0.1:1: no answer"},
      {"--headless --scene NetProbe --join nowhere --frames 5", 2, "--join takes HOST:PORT"},
      {"--headless --scene NetProbe --host 7001 --join 127.0.0.1:7001", 2, "exclude each other"},
  };
  for (const auto& c : cases) {
    ProgramResult r = RunTorvaline(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << ": " << r.out;
  }
}

}  // namespace
}  // namespace tv::test
