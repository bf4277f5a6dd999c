// The castle battle as the program draws it: the map's hand-over of location 0_3 by a script, rendered offscreen
// after the start panel has faded, beside the formation battle's set-up screen.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"
#include "support/RunTorvaline.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

// Folder for the two screenshots; without the environment variable they go to the working
// directory.
std::string BuildDir() {
  const char* dir = std::getenv("TORVALINE_BUILD_DIR");
  return dir ? dir : ".";
}

// Average colour of a rectangle whose corners are both included, hence the + 1 in the divisor: x
// 60 to 80 and y 26 to 32 are 21 * 7 = 147 pixels. The second corner must not lie before the
// first, or the count no longer matches the pixels summed.
glm::vec3 Mean(const Bitmap& shot, int x0, int y0, int x1, int y1) {
  glm::vec3 sum(0.f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) sum += glm::vec3(shot.GetPixel(x, y));
  return sum / static_cast<float>((x1 - x0 + 1) * (y1 - y0 + 1));
}

TEST(CastleBattleShot, ShowsCastlesStrengthBarsAndUnitButtonsAndDiffersFromTheFormationSetUp) {
  test::TempAssets assets;
  // Both scripts set the same consent preference, so the two pictures differ by the castle
  // hand-over and the running time, not by consent.
  assets.Write("consent.json", R"({"prefs": {"AGREED_START_POLICY": 1}})");
  assets.Write("castle.json", R"({"prefs": {"AGREED_START_POLICY": 1}, "actions": [{"at": 0.5, "location": {"id": "0_3", "zone": 0, "index": 3,
    "background": 3, "playerCastle": 1, "enemyCastle": 3, "unitTypes": 4}}]})");
  const std::string castleFile = BuildDir() + "/ui_castle.png", setupFile = BuildDir() + "/ui_castle_setup.png";
  test::ProgramResult run = test::RunTorvaline("--screenshot " + castleFile + " --scene Game --seconds 4 --script " +
                                               (assets.root() / "castle.json").string());
  // A failed run ends the test here with the program's output, before a picture left by an earlier
  // run could be loaded.
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(run.out.find("battle=castle"), std::string::npos) << run.out;
  run = test::RunTorvaline("--screenshot " + setupFile + " --scene Game --frames 60 --script " +
                           (assets.root() / "consent.json").string());
  ASSERT_EQ(run.code, 0) << run.out;
  const Bitmap castle = Bitmap::Load(castleFile), setup = Bitmap::Load(setupFile);
  // The sample rectangles below are fixed pixel positions for a 1280 wide picture, so another
  // width would make them meaningless.
  ASSERT_EQ(castle.width(), 1280);
  ASSERT_EQ(setup.width(), 1280);

  struct Spot {
    const char* what;
    int x0, y0, x1, y1;  // y from the top
    glm::vec3 rgb;
  } spots[] = {
      {"the player castle's strength bar", 60, 26, 80, 32, glm::vec3(0x3d, 0x7b, 0xf0) / 255.f},
      {"the enemy castle's strength bar", 1200, 26, 1220, 32, glm::vec3(0xe0, 0x45, 0x2e) / 255.f},
      {"the defence order, drawn selected", 200, 630, 210, 640, glm::vec3(0xe0, 0xa5, 0x26) / 255.f},
  };
  for (const Spot& s : spots) {
    const glm::vec3 d = glm::abs(Mean(castle, s.x0, s.y0, s.x1, s.y1) - s.rgb);
    // The largest channel difference decides, so one wrong channel is enough to fail a spot.
    EXPECT_LT(std::max({d.r, d.g, d.b}), 0.1f) << s.what;
  }
  // The unit buttons: bright figures on the dark unit panel.
  const glm::vec3 button = Mean(castle, 480, 615, 535, 705), panel = Mean(castle, 880, 615, 935, 705);
  // Both rectangles have the same size and rows. The margin of 0.45 is on the sum of three
  // channels, or 0.15 per channel on average.
  EXPECT_GT(button.r + button.g + button.b, panel.r + panel.g + panel.b + 0.45f) << "no unit button drawn";
  int differing = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const glm::vec3 d = glm::abs(glm::vec3(castle.GetPixel(x, y)) - glm::vec3(setup.GetPixel(x, y)));
      differing += std::max({d.r, d.g, d.b}) > 0.1f;
    }
  // At least a fifth of the picture must differ, which is 184320 pixels; multiplying by 5 keeps
  // the comparison in integers.
  EXPECT_GE(differing * 5, 1280 * 720) << "only " << differing << " pixels differ from the formation set-up";
}

}  // namespace
}  // namespace tv
