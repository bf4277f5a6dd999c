// What the layer refuses: extra and mismatched connections, malformed and wrong-side messages, floods.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Log.h"
#include "platform/net/NetTestParts.h"
#include "platform/net/RawEnet.h"

namespace tv::test {
namespace {

class NetLimits : public NetPair {
 protected:
  /// A raw client connected at the ENet level, not yet introduced.
  RawEnet Connected() {
    RawEnet raw = RawEnet::Client(port);
    PumpUntil([&] {
      raw.Service();
      return raw.connected();
    });
    return raw;
  }
  /// A raw client that has said hello and got its player (net id 2: the host's is 1).
  RawEnet Greeted() {
    RawEnet raw = Connected();
    raw.Send(RawEnet::Hello());
    PumpUntil([&] {
      raw.Service();
      return PlayerOf(host->session(), 1) != nullptr;
    });
    return raw;
  }
  static std::vector<uint8_t> Hello(int n, glm::vec3 v, uint32_t netId = 2) {
    NetWriter b;
    b.Int(netId), b.Int(0), b.Int(0), b.Int(static_cast<uint32_t>(n)), b.Vector(v);
    return RawEnet::Frame(NetMsg::Command, b);
  }
  void Settle(RawEnet& raw, int frames = 20) {
    for (int i = 0; i < frames; ++i) {
      raw.Service();
      Step();
    }
  }
};

TEST_F(NetLimits, OneConnectionMoreThanTheMaximumIsRefusedAsFull) {
  Host(/*maxConnections=*/1);
  ASSERT_TRUE(Join("First")->isClientActive());
  NetManager* second = Join("Second");
  EXPECT_FALSE(second->isClientActive());
  ASSERT_TRUE(second->lastSession()->ended());
  EXPECT_EQ(second->lastSession()->endReason(), "full");
  EXPECT_EQ(host->session()->stats().refused, 1u);
  EXPECT_EQ(host->session()->connectedSlots(), (std::vector<int>{0, 1}));
}

TEST_F(NetLimits, AClientOfAnotherVersionIsRefused) {
  Host();
  RawEnet raw = Connected();
  ASSERT_TRUE(raw.connected());
  raw.Send(RawEnet::Hello(kNetProtocolVersion + 1));
  ASSERT_TRUE(PumpUntil([&] {
    raw.Service();
    return !raw.connected();
  }));
  EXPECT_EQ(raw.reason(), static_cast<int>(NetReason::Version));
  EXPECT_EQ(std::string(NetReasonText(NetReason::Version)), "version");
  EXPECT_EQ(host->session()->connectedSlots(), (std::vector<int>{0}));
}

TEST_F(NetLimits, AMessageThatDoesNotDecodeExactlyIsDroppedAndLoggedAndRunsNothing) {
  Host();
  RawEnet raw = Greeted();
  auto* player = Comp<NetTestPlayer>(PlayerOf(host->session(), 1));
  ASSERT_NE(player, nullptr);
  raw.Send(Hello(1, {1, 2, 3}));
  Settle(raw);
  ASSERT_EQ(player->commands.size(), 1u) << "the well-formed command runs";

  auto withBody = [](std::function<void(NetWriter&)> fill, NetMsg kind = NetMsg::Command) {
    NetWriter b;
    fill(b);
    return RawEnet::Frame(kind, b);
  };
  std::vector<uint8_t> trailing = Hello(2, {0, 0, 0});
  trailing.push_back(0);
  trailing[0] += 1;  // the length covers the extra byte
  std::vector<uint8_t> cut = Hello(2, {0, 0, 0});
  cut.resize(cut.size() - 2);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<uint8_t> packet;
    const char* reason;
  } cases[] = {
      {"trailing bytes", trailing, "trailing bytes"},
      {"truncated", cut, "truncated message"},
      {"non-finite float", Hello(2, {nan, 0, 0}), "non-finite float"},
      {"overlong int", withBody([](NetWriter& b) { b.Bytes(std::vector<uint8_t>{0x82, 0x00}); }), "overlong int"},
      {"unknown component", withBody([](NetWriter& b) { b.Int(2), b.Int(5), b.Int(0); }), "unknown component"},
      {"unknown method", withBody([](NetWriter& b) { b.Int(2), b.Int(0), b.Int(40); }), "unknown method"},
      {"a remote call's index as a command", withBody([](NetWriter& b) { b.Int(2), b.Int(0), b.Int(1), b.Int(3); }), "unknown method"},
      {"unknown kind", withBody([](NetWriter& b) { b.Int(2); }, static_cast<NetMsg>(99)), "unknown kind"},
      {"over 4 KiB", withBody([](NetWriter& b) { b.Bytes(std::vector<uint8_t>(4200, 0)); }), "message over 4 KiB"},
      {"empty packet", {}, "empty packet"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    const uint64_t dropped = host->session()->stats().dropped;
    raw.Send(c.packet);
    Settle(raw, 62);  // past the one-line-a-second limit
    EXPECT_EQ(host->session()->stats().dropped, dropped + 1) << c.name;
    EXPECT_TRUE(log.Contains(std::string("from connection 1 (127.0.0.1:")) && log.Contains(c.reason))
        << c.name << ": " << (log.lines().empty() ? "(no line)" : log.lines().back().text);
    EXPECT_EQ(player->commands.size(), 1u) << c.name << ": no handler runs";
  }
  EXPECT_TRUE(raw.connected()) << "fewer than 100 bad messages";

  LogCapture log;  // a burst is one line a second
  for (int i = 0; i < 5; ++i) raw.Send(cut);
  Settle(raw, 10);
  EXPECT_EQ(log.Count("dropped a message"), 1);
}

TEST_F(NetLimits, MessagesBeforeTheHandshakeAreDropped) {
  Host();
  RawEnet raw = Connected();
  ASSERT_TRUE(raw.connected());
  LogCapture log;
  raw.Send(Hello(1, {0, 0, 0}, 1));
  Settle(raw);
  EXPECT_TRUE(log.Contains("message before the handshake"));
  EXPECT_TRUE(Comp<NetTestPlayer>(PlayerOf(host->session(), 0))->commands.empty());
}

TEST_F(NetLimits, AFloodingOrGarbageSendingClientIsCutOff) {
  struct Case {
    const char* name;
    int packets;
    int messagesPerPacket;
    bool garbage;
    NetReason reason;
  } cases[] = {
      {"2,001 messages in a second", 1, 2001, false, NetReason::Flood},
      {"100 bad messages", 100, 1, true, NetReason::BadMessages},
  };
  for (const auto& c : cases) {
    Host();
    RawEnet raw = Greeted();
    std::vector<uint8_t> packet;
    for (int i = 0; i < c.messagesPerPacket; ++i) {
      auto m = c.garbage ? std::vector<uint8_t>{0x05, 0x63, 0x01} : Hello(i, {0, 0, 0});
      packet.insert(packet.end(), m.begin(), m.end());
    }
    for (int p = 0; p < c.packets; ++p) raw.Send(packet);
    EXPECT_TRUE(PumpUntil([&] {
      raw.Service();
      return !raw.connected();
    })) << c.name;
    EXPECT_EQ(raw.reason(), static_cast<int>(c.reason)) << c.name;
    EXPECT_EQ(host->session()->connectedSlots(), (std::vector<int>{0})) << c.name;
    EXPECT_EQ(host->session()->playerCount(), 1) << c.name << ": its player went";
    Object::Destroy(host->gameObject());
    Step();
  }
}

TEST_F(NetLimits, TheFourWrongSideLines) {
  LogCapture log;
  // Sent where the other side does not run.
  auto* loose = GameObject::Create("Loose")->AddComponent<NetTestPlayer>();
  loose->CallCommand("CmdHello", 1, glm::vec3(0));
  loose->CallRpc("RpcEcho", 1);
  EXPECT_TRUE(log.Contains("Command function CmdHello called on server."));
  EXPECT_TRUE(log.Contains("RPC Function RpcEcho called on client."));
  EXPECT_TRUE(loose->commands.empty() && loose->echoes.empty());

  // A remote call arriving at the server from a client.
  Host();
  RawEnet raw = Greeted();
  NetWriter rpc;
  rpc.Int(2), rpc.Int(0), rpc.Int(1), rpc.Int(9);  // RpcEcho(9) on its own player
  raw.Send(RawEnet::Frame(NetMsg::Rpc, rpc));
  Settle(raw);
  EXPECT_TRUE(log.Contains("RPC RpcEcho called on server."));
  EXPECT_TRUE(Comp<NetTestPlayer>(PlayerOf(host->session(), 1))->echoes.empty());

  // A command arriving at a client from a (raw) server.
  RawEnet server = RawEnet::Server();
  auto* client = MakeManager("Client");
  ASSERT_TRUE(client->StartClient("127.0.0.1", server.port()));
  bool hello = false;
  ASSERT_TRUE(PumpUntil([&] {
    server.Service([&](const std::vector<uint8_t>&) { hello = true; });
    return hello;
  }));
  NetWriter welcome, spawn, cmd;
  welcome.Int(1);
  spawn.Int(1), spawn.String("T/Player"), spawn.Int(2), spawn.Bool(true), spawn.Vector({0, 0, 0}), spawn.Rotation(glm::quat(1, 0, 0, 0));
  cmd.Int(1), cmd.Int(0), cmd.Int(0), cmd.Int(4), cmd.Vector({0, 0, 0});
  std::vector<uint8_t> packet = RawEnet::Frame(NetMsg::Welcome, welcome);
  for (auto& m : {RawEnet::Frame(NetMsg::Spawn, spawn), RawEnet::Frame(NetMsg::Command, cmd)}) packet.insert(packet.end(), m.begin(), m.end());
  server.Send(packet);
  ASSERT_TRUE(PumpUntil([&] {
    server.Service();
    return log.Contains("Command CmdHello called on client.");
  }));
  EXPECT_TRUE(Comp<NetTestPlayer>(PlayerOf(client->session(), 1))->commands.empty());
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

TEST_F(NetPair, ASilentPeerIsNoticedWithinItsTimeout) {
  NetConfig config;
  config.peerTimeoutMs = 1000;  // the layer's default is 10 s
  NetSession server(config);
  std::string error;
  ASSERT_TRUE(server.StartServer(0, /*localClient=*/false, error)) << error;
  std::vector<std::string> gone;
  server.onDisconnect.Add(nullptr, [&](int slot, std::string why) { gone.push_back(why); });
  {
    RawEnet raw = RawEnet::Client(server.port());
    ASSERT_TRUE(PumpUntil([&] {
      raw.Service();
      return raw.connected();
    }));
    raw.Send(RawEnet::Hello());
    ASSERT_TRUE(PumpUntil([&] {
      raw.Service();
      return server.connectedSlots().size() == 1;
    }));
  }  // the raw peer vanishes without a word
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { return !gone.empty(); }, 20000));
  EXPECT_EQ(gone[0], "timeout");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
}  // namespace tv::test
