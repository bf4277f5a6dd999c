// The colour choice, the notices, the tutorial and the settings menu, played by the program as a player meets them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunTorvaline.h"
#include "support/TempAssets.h"

namespace {

using tv::test::RunTorvaline;

// Works on the last "run: " in the output and looks for the name with a space before and "="
// after, so a longer name ending the same way does not match. In "run: scene=Map" the match for
// scene is at 4 and the value starts at 4 + 5 + 2 = 11. A missing run line or name gives "".
std::string RunField(const std::string& out, const std::string& name) {
  const size_t line = out.rfind("run: ");
  if (line == std::string::npos) return "";
  const size_t at = out.find(" " + name + "=", line);
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 2;
  // At the end of the text find_first_of returns npos; the count is then huge and substr cuts it
  // to what is left.
  return out.substr(from, out.find_first_of(" \n", from) - from);
}

std::filesystem::path Assets() {
  const char* assets = std::getenv("TORVALINE_ASSETS");
  return assets ? std::filesystem::path(assets) : std::filesystem::path("assets");
}

// The prefs path stays the same within a test, so a later Play starts from what an earlier one
// stored; script.json is overwritten by each Play.
struct FirstScreens : ::testing::Test {
  tv::test::TempAssets dir;
  std::string prefs() const { return (dir.root() / "prefs.json").string(); }
  tv::test::ProgramResult Play(const std::string& scene, double seconds, const std::string& script,
                               const std::string& extra = "") {
    dir.Write("script.json", script);
    return RunTorvaline("--headless --seed 1 --scene " + scene + " --seconds " + std::to_string(seconds) + " --prefs " +
                        prefs() + " --script " + (dir.root() / "script.json").string() + " " + extra);
  }
  nlohmann::json Stored() const {
    std::ifstream in(prefs());
    // With exceptions off, a missing or malformed file gives a discarded value, whose dump holds
    // none of the keys, so a search for one fails instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
  }
};

TEST_F(FirstScreens, TheColourScreenWaitsForAPickThenGoesOnAndNeverShowsAgain) {
  auto r = Play("CharacterCustomization", 2, R"({"actions": []})");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(RunField(r.out, "scene"), "CharacterCustomization");
  r = Play("CharacterCustomization", 3, R"({"actions": [{"at": 0.5, "call": "Swatch 3", "method": "OnPress"},
                                                        {"at": 1.0, "call": "ColorSelectController", "method": "OnButtonNext"}]})");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(RunField(r.out, "scene"), "Game");
  // dump() without an indent puts no space after the colon, which the searched texts rely on.
  const std::string text = Stored().dump();
  EXPECT_NE(text.find("\"PLAYER_COLOR\":3"), std::string::npos) << text;
  EXPECT_NE(text.find("\"PLAYER_COLOR_SET\":1"), std::string::npos) << text;
  r = Play("CharacterCustomization", 1, R"({"actions": []})");
  EXPECT_EQ(RunField(r.out, "scene"), "Game") << "the flag is stored: straight on";
}

TEST_F(FirstScreens, TheNoTroopsNoticeHoldsTheClockUntilItsButton) {
  // Script times go on while the game clock is held. Without the button the clock stays at 2.0;
  // with it at 3.0 the remaining 5 - 3 = 2 s are added, giving 4.0.
  struct Case {
    const char* script;
    double lo, hi;
  } cases[] = {
      {R"({"actions": [{"at": 2.0, "call": "GameController", "method": "OnBattlePlay"}]})", 1.9, 2.1},
      {R"({"actions": [{"at": 2.0, "call": "GameController", "method": "OnBattlePlay"},
                       {"at": 3.0, "call": "NotificationUI", "method": "OnButtonOk"}]})", 3.9, 4.1},
  };
  for (const auto& c : cases) {
    const auto r = Play("Game", 5, c.script);
    ASSERT_EQ(r.code, 0) << r.out;
    const double t = std::stod(RunField(r.out, "time"));
    EXPECT_GE(t, c.lo) << c.script;
    EXPECT_LE(t, c.hi) << c.script;
  }
}

TEST_F(FirstScreens, TheFirstLocationTeachesAndTheSecondDoesNot) {
  // LEVEL and 0_0COMPLETE are the same in both cases, so the location pressed alone decides the
  // tutorial state.
  struct Case {
    const char* location;
    const char* state;
  } cases[] = {{"Location 0_0", "TutorialSwipeLR"}, {"Location 0_1", "-"}};
  for (const auto& c : cases) {
    const auto r = Play("Map", 5.0, std::string(R"({"prefs": {"LEVEL": 0, "0_0COMPLETE": 1}, "actions": [{"at": 0.5, "call": ")") +
                                          c.location + R"(", "method": "OnPress"},
      {"at": 0.6, "call": "MapScreenController", "method": "OnButtonStartMission"}]})");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(RunField(r.out, "tutorial"), c.state) << c.location << "\n" << r.out;
  }
  const auto r = RunTorvaline("--headless --seed 1 --scene Map --seconds 120 --script " +
                              (Assets() / "scripts" / "tutorial.json").string());
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(RunField(r.out, "tutorial"), "finished") << r.out;
}

TEST_F(FirstScreens, AFreshBattleStoresTheSettingsKeepsTheColourAndTheMenuPauses) {
  auto r = Play("Game", 2, R"({"prefs": {"PLAYER_COLOR": 2}, "actions": [{"at": 1.0, "call": "Settings", "method": "openSettingsMenu"}]})");
  ASSERT_EQ(r.code, 0) << r.out;
  // Opening the menu at 1.0 of a 2 s run leaves the clock there, which shows the pause.
  EXPECT_NEAR(std::stod(RunField(r.out, "time")), 1.0, 0.02);
  const std::string text = Stored().dump();
  for (const char* key : {"QualityLevel", "AntiAliasing", "Vsync", "textureQuality", "ambientLight", "volume",
                          "shadowDistance", "shadowCascades", "camMoveSpeed", "camZoomSpeed", "camMouseSensitivity",
                          "camClampAngle", "blendWeights", "anisotropicFiltering", "shadowProjection"})
    EXPECT_NE(text.find("\"" + std::string(key) + "\""), std::string::npos) << key;
  EXPECT_EQ(text.find("\"camMoveSpeed\":0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"PLAYER_COLOR\":2"), std::string::npos) << text;
  r = Play("Game", 3, R"({"actions": []})", "--dt 0.125");
  // A fixed delta of 0.125 s means 1 / 0.125 = 8 frames a second.
  EXPECT_EQ(RunField(r.out, "fps"), "8.00") << r.out;
}

TEST(ShippedScenes, NoneSetsTheResetSwitch) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets() / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    bool set = false;
    // std::function gives the lambda a name it can call itself by, so the switch is found at any
    // depth.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
      if (n.is_object()) {
        // contains() comes first because operator[] on a const object requires the key to exist.
        if (n.contains("deletePlayerPrefs") && n["deletePlayerPrefs"] == true) set = true;
        for (const auto& [k, v] : n.items()) walk(v);
      } else if (n.is_array()) {
        for (const auto& v : n) walk(v);
      }
    };
    walk(j);
    EXPECT_FALSE(set) << entry.path();
  }
}

}  // namespace
