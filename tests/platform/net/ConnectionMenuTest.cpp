// The stock connection menu: hosting, joining and stopping from its buttons, with what was typed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/net/ConnectionMenu.h"
#include "platform/net/NetTestParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tv::test {
namespace {

class ConnectionMenuTest : public NetPair {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(TORVALINE_SOURCE_ASSETS) + "/resources/Net/ConnectionMenu.json");
    std::stringstream text;
    text << in.rdbuf();
    assets.Write("resources/Net/ConnectionMenu.json", text.str());
    NetPair::SetUp();
  }
  /// A menu for `manager`, with the address and port typed in.
  ConnectionMenu* Menu(NetManager* manager, const std::string& address, const std::string& portText) {
    GameObject* go = Instantiate(Resources::LoadTemplate("Net/ConnectionMenu"));
    auto* menu = go->GetComponent<ConnectionMenu>();
    menu->manager = manager;
    Step();
    Field(menu, "Address")->text = address;
    Field(menu, "Port")->text = portText;
    return menu;
  }
  static InputField* Field(ConnectionMenu* m, const char* name) {
    return m->transform()->Find(std::string("Panel/") + name)->gameObject()->GetComponent<InputField>();
  }
  static void Press(ConnectionMenu* m, const char* button) {
    m->transform()->Find(std::string("Panel/") + button)->gameObject()->GetComponent<Button>()->Press();
  }
  static std::string Status(ConnectionMenu* m) {
    return m->transform()->Find("Panel/Status")->gameObject()->GetComponent<Text>()->text;
  }
};

TEST_F(ConnectionMenuTest, HostJoinAndStopFromTheButtons) {
  NetManager* h = MakeManager("Host");
  ConnectionMenu* hostMenu = Menu(h, "", "0");
  Press(hostMenu, "HostButton");
  Step();
  EXPECT_FALSE(h->isServerActive()) << "port 0 is not a port";
  EXPECT_EQ(Status(hostMenu), "The port is a number from 1 to 65535");

  ASSERT_TRUE(h->StartHost(0));  // any free port, then the menu joins it
  port = h->session()->port();
  Step();
  EXPECT_EQ(Status(hostMenu), "Hosting on port " + std::to_string(port) + " - players: 1");

  NetManager* c = MakeManager("Client");
  ConnectionMenu* joinMenu = Menu(c, "127.0.0.1", std::to_string(port));
  Press(joinMenu, "JoinButton");
  ASSERT_TRUE(PumpUntil([&] { return c->isClientActive(); }));
  Step();
  EXPECT_EQ(Status(joinMenu), "Joined as player 2");
  EXPECT_FALSE(Field(joinMenu, "Address")->interactable) << "fixed while connected";

  Press(hostMenu, "StopButton");
  ASSERT_TRUE(PumpUntil([&] { return !c->isClientActive(); }));
  Step();
  EXPECT_EQ(Status(joinMenu), "Not connected: server stopped");
  EXPECT_TRUE(Field(joinMenu, "Address")->interactable);
}

TEST_F(ConnectionMenuTest, ShowAndHideByCode) {
  ConnectionMenu* menu = Menu(MakeManager("Host"), "127.0.0.1", "7777");
  EXPECT_TRUE(menu->isShown());
  menu->Hide();
  EXPECT_FALSE(menu->isShown());
  menu->Show();
  EXPECT_TRUE(menu->isShown());
  EXPECT_EQ(ConnectionMenu::Instance(), menu);
}

}  // namespace
}  // namespace tv::test
