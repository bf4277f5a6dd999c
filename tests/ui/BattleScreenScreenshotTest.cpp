// The battle screen as the program draws it: the "Game" set-up screen, a scripted battle in progress and the
// pause, rendered offscreen by the built program and checked by the colours of their panels. The pictures stay in
// the build folder.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

std::string BuildDir() {
  const char* dir = std::getenv("TORVALINE_BUILD_DIR");
  return dir ? dir : ".";
}

// Runs the program; returns its output (empty on a failed start) and sets `code`.
std::string RunProgram(const std::string& args, int& code) {
  const std::string cmd = BuildDir() + "/torvaline " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// A panel's colour, seen in a small box (pixels, y from the top): most of the box within `tolerance` of `rgb`.
::testing::AssertionResult BoxIs(const Bitmap& shot, int x0, int y0, int x1, int y1, glm::vec3 rgb, float tolerance = 0.09f) {
  int close = 0, all = 0;
  glm::vec4 sum(0.f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const glm::vec4 c = shot.GetPixel(x, y);
      sum += c;
      ++all;
      const glm::vec3 d = glm::abs(glm::vec3(c) - rgb);
      close += d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
    }
  if (close * 10 >= all * 8) return ::testing::AssertionSuccess();
  const glm::vec4 mean = sum / static_cast<float>(all);
  return ::testing::AssertionFailure() << "box (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") averages ("
                                       << mean.r << ", " << mean.g << ", " << mean.b << "), expected (" << rgb.r
                                       << ", " << rgb.g << ", " << rgb.b << ")";
}

glm::vec3 Hex(unsigned rgb) {
  return glm::vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.f;
}

// Where the panels are on a 1280 x 720 screen (the canvas's reference size).
struct Spot {
  int x0, y0, x1, y1;
};
constexpr Spot kGoldCoin{36, 28, 44, 36};
constexpr Spot kBattleButton{1034, 490, 1044, 502};
constexpr Spot kFirstUnitButton{22, 598, 30, 606};
constexpr Spot kPauseIcon{1213, 50, 1216, 66};
constexpr Spot kAttackButton{34, 640, 40, 650};
constexpr Spot kDefendButton{204, 640, 210, 650};
constexpr Spot kResumeButton{520, 340, 530, 360};
const glm::vec3 kWhite(1.f);

// Places six knights and brawlers by pressing the unit buttons and grid points, then presses the battle button.
constexpr const char* kBattleScript = R"({"prefs": {"LEVEL": 3, "AGREED_START_POLICY": 1}, "actions": [
  {"at": 0.5, "press": "Canvas/SetupPanel/UnitsSelect/Melee/Unit1"},
  {"at": 0.55, "press": "FormationButtons/Point 55"},
  {"at": 0.6, "press": "FormationButtons/Point 69"},
  {"at": 0.65, "press": "FormationButtons/Point 83"},
  {"at": 0.7, "press": "FormationButtons/Point 97"},
  {"at": 0.75, "press": "Canvas/SetupPanel/UnitsSelect/Melee/Unit0"},
  {"at": 0.8, "press": "FormationButtons/Point 111"},
  {"at": 0.85, "press": "FormationButtons/Point 125"},
  {"at": 1.0, "press": "Canvas/SetupPanel/BattleButton"}%s]})";

class BattleScreenShot : public ::testing::Test {
 protected:
  // Renders "Game" after `frames` frames with `extraActions` appended to the battle script (or only consent).
  Bitmap Shoot(const std::string& file, int frames, const char* extraActions, std::string* out = nullptr) {
    std::string args = "--screenshot " + BuildDir() + "/" + file + " --scene Game --frames " + std::to_string(frames);
    // The player has accepted the start policy (a fresh store would show the consent overlay on top).
    char script[4096];
    if (extraActions)
      std::snprintf(script, sizeof script, kBattleScript, extraActions);
    else
      std::snprintf(script, sizeof script, "%s", R"({"prefs": {"AGREED_START_POLICY": 1}})");
    assets.Write("battle.json", script);
    args += " --script " + (assets.root() / "battle.json").string();
    int code = -1;
    const std::string printed = RunProgram(args, code);
    EXPECT_EQ(code, 0) << printed;
    if (out) *out = printed;
    return Bitmap::Load(BuildDir() + "/" + file);
  }
  test::TempAssets assets;
};

TEST_F(BattleScreenShot, SetUpScreenShowsGoldUnitButtonsAndTheBattleButtonButNoBattlePanel) {
  const Bitmap shot = Shoot("ui_setup.png", 60, nullptr);
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  const auto at = [&](Spot s, glm::vec3 rgb) { return BoxIs(shot, s.x0, s.y0, s.x1, s.y1, rgb); };
  EXPECT_TRUE(at(kGoldCoin, Hex(0xf5c542)));
  EXPECT_TRUE(at(kBattleButton, Hex(0x3cb043)));
  EXPECT_TRUE(at(kFirstUnitButton, Hex(0x3d5a80)));
  EXPECT_FALSE(at(kPauseIcon, kWhite));
  EXPECT_FALSE(at(kAttackButton, Hex(0xe0a526)));
}

TEST_F(BattleScreenShot, BattleInProgressShowsThePauseButtonAndTheAttackOrderInPlaceOfTheSetUp) {
  std::string printed;
  const Bitmap shot = Shoot("ui_battle.png", 150, "", &printed);
  ASSERT_FALSE(shot.empty());
  EXPECT_NE(printed.find("step=ActionGame"), std::string::npos) << printed;
  EXPECT_NE(printed.find("player=6"), std::string::npos) << printed;
  const auto at = [&](Spot s, glm::vec3 rgb) { return BoxIs(shot, s.x0, s.y0, s.x1, s.y1, rgb); };
  EXPECT_TRUE(at(kPauseIcon, kWhite));
  EXPECT_TRUE(at(kAttackButton, Hex(0xe0a526)));   // the battle start ordered the attack
  EXPECT_TRUE(at(kDefendButton, Hex(0x4a5a70)));
  EXPECT_FALSE(at(kBattleButton, Hex(0x3cb043)));
  EXPECT_FALSE(at(kGoldCoin, Hex(0xf5c542)));
}

TEST_F(BattleScreenShot, PauseDimsTheBattleAndOffersResume) {
  std::string printed;
  const Bitmap shot = Shoot("ui_paused.png", 150, R"(, {"at": 2.0, "press": "Canvas/BattlePanel/PauseButton"})", &printed);
  ASSERT_FALSE(shot.empty());
  const auto at = [&](Spot s, glm::vec3 rgb) { return BoxIs(shot, s.x0, s.y0, s.x1, s.y1, rgb); };
  EXPECT_TRUE(at(kResumeButton, Hex(0x3cb043)));
  EXPECT_FALSE(at(kPauseIcon, kWhite));
  EXPECT_FALSE(at(kAttackButton, Hex(0xe0a526)));
}

// Two seconds into an action mode: the first-person soldier's own view (eye height, labels, joystick) over the
// battle, and the sniper's scope with its magazine.
TEST_F(BattleScreenShot, TheSoldiersViewReplacesTheBattleAndTheSniperLooksThroughItsScope) {
  // 2.0 s: the mode button; frame 240 (4.0 s): two seconds later.
  const Bitmap battle = Shoot("ui_mode_none.png", 240, "");
  const Bitmap soldier =
      Shoot("ui_mode_pistol.png", 240, R"(, {"at": 2.0, "call": "GameController", "method": "OnButtonPremiumMode", "arg": 0})");
  const Bitmap sniper =
      Shoot("ui_mode_sniper.png", 240, R"(, {"at": 2.0, "call": "GameController", "method": "OnButtonPremiumMode", "arg": 3})");
  ASSERT_FALSE(battle.empty());
  ASSERT_FALSE(soldier.empty());
  ASSERT_FALSE(sniper.empty());
  int differ = 0, dark = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const glm::vec3 d = glm::abs(glm::vec3(battle.GetPixel(x, y)) - glm::vec3(soldier.GetPixel(x, y)));
      differ += d.r + d.g + d.b > 0.1f;
      const glm::vec4 s = sniper.GetPixel(x, y);
      dark += s.r + s.g + s.b < 0.15f;
    }
  EXPECT_GT(differ, 1280 * 720 / 5) << "the soldier's view differs in " << differ << " pixels";
  // The scope darkens the sides; the magazine's rounds and the fire button stand out in colour.
  EXPECT_GT(dark, 1280 * 720 / 5);
  EXPECT_LT(dark, 1280 * 720 * 9 / 10);
  EXPECT_TRUE(BoxIs(sniper, 35, 658, 35, 672, Hex(0xe8c060), 0.2f));  // the first round
  EXPECT_TRUE(BoxIs(sniper, 1120, 560, 1130, 570, glm::vec3(0.85f, 0.2f, 0.15f), 0.15f));  // fire
  // The soldier's labels: the health count's heart in the top-left corner.
  EXPECT_TRUE(BoxIs(soldier, 48, 44, 54, 52, glm::vec3(0.95f, 0.3f, 0.3f), 0.15f));
}

// The figures of one side in a picture: pixels of its colour, grouped into touching blobs.
struct SideFigures {
  int pixels = 0;
  int figures = 0;       // blobs the size of one figure standing alone: 24 to 80 pixels tall
  float medianRun = 0;   // median width of the side's horizontal runs of pixels (line thickness)
};

SideFigures FindFigures(const Bitmap& shot, bool (*isSide)(glm::vec4)) {
  const int w = shot.width(), h = shot.height();
  std::vector<char> mask(static_cast<size_t>(w * h), 0);
  SideFigures out;
  std::vector<int> runs;
  for (int y = 0; y < h; ++y) {
    int run = 0;
    for (int x = 0; x <= w; ++x) {
      const bool in = x < w && isSide(shot.GetPixel(x, y));
      if (in) {
        mask[static_cast<size_t>(y * w + x)] = 1;
        ++out.pixels;
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
  }
  if (!runs.empty()) {
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    out.medianRun = static_cast<float>(runs[runs.size() / 2]);
  }
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (mask[static_cast<size_t>(start)] != 1) continue;
    int top = h, bottom = -1;
    stack.assign(1, start);
    mask[static_cast<size_t>(start)] = 2;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w, y = at / w;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || mask[static_cast<size_t>(ny * w + nx)] != 1) continue;
          mask[static_cast<size_t>(ny * w + nx)] = 2;
          stack.push_back(ny * w + nx);
        }
    }
    const int tall = bottom - top + 1;
    out.figures += tall >= 24 && tall <= 80;
  }
  return out;
}

bool IsPlayerYellow(glm::vec4 c) { return c.r > 0.55f && c.g > 0.45f && c.b < c.g - 0.3f; }
bool IsEnemyBlue(glm::vec4 c) { return c.b > c.r + 0.3f && c.b > c.g + 0.15f; }
bool IsEnemyRed(glm::vec4 c) { return c.r > c.g + 0.35f && c.r > c.b + 0.35f; }

TEST_F(BattleScreenShot, TheLevelTwentyOneArmiesReadAsTwoColouredArmiesOfStickFigures) {
  // The shipped level-21 battle, 2 s after its battle button, at the start view, with the player in yellow: the
  // enemy wears colour 0 (blue) and its own mark, a red head.
  std::string printed;
  const std::string shipped = std::string(std::getenv("TORVALINE_ASSETS") ? std::getenv("TORVALINE_ASSETS") : "assets") +
                              "/scripts/level21.json";
  std::ifstream in(shipped);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string prefs = "{\"prefs\": {";
  ASSERT_EQ(text.find(prefs), 0u);
  text.replace(0, prefs.size(), prefs + "\"PLAYER_COLOR\": 3, ");
  const std::string script = BuildDir() + "/ui_armies_script.json";
  std::ofstream(script) << text;
  int code = -1;
  printed = RunProgram("--screenshot " + BuildDir() + "/ui_armies.png --scene Game --seconds 4.5 --seed 1 --script " +
                           script,
                       code);
  ASSERT_EQ(code, 0) << printed;
  EXPECT_NE(printed.find("step=ActionGame"), std::string::npos) << printed;
  const Bitmap shot = Bitmap::Load(BuildDir() + "/ui_armies.png");
  ASSERT_EQ(shot.width(), 1280);
  const SideFigures mine = FindFigures(shot, IsPlayerYellow), theirs = FindFigures(shot, IsEnemyBlue);
  const SideFigures marks = FindFigures(shot, IsEnemyRed);
  EXPECT_GT(mine.pixels, 3000) << "the player's army is hard to see";
  EXPECT_GT(theirs.pixels, 6000) << "the enemy army is hard to see";
  EXPECT_GT(marks.pixels, 600) << "the enemy's red heads are hard to see";
  EXPECT_GE(mine.figures, 8) << "the player's figures are not 24 pixels tall";
  EXPECT_GE(theirs.figures, 8) << "the enemy's figures are not 24 pixels tall";
  EXPECT_GE(mine.medianRun, 2.f) << "the player's figures are drawn with hairlines";
  EXPECT_GE(theirs.medianRun, 2.f) << "the enemy's figures are drawn with hairlines";
}

}  // namespace
}  // namespace tv
