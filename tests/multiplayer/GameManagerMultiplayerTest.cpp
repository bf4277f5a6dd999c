// The end of a two-player battle: the result each device shows, once; the bars; an opponent who leaves.
#include "multiplayer/TwoPlayerFixture.h"
#include "model/Castle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv::test {
namespace {

/// The text of the local player's result element `name` ("result title", "duration", ...).
std::string TextOf(const char* name) {
  GameManagerMultiplayer* g = GameManagerMultiplayer::Local();
  const std::string n = name;
  // Any name other than the first three reads the killed allies element, so the others must be
  // spelled exactly as here.
  GameObject* go = !g ? nullptr
                   : n == "result title" ? g->battleResultTitle.get()
                   : n == "duration"     ? g->battleResultDuration.get()
                   : n == "killed enemies" ? g->battleResultKilledEnemies.get()
                                           : g->battleResultKilledAllies.get();
  Text* t = go ? go->GetComponent<Text>() : nullptr;
  // A missing element gives a marker text rather than an empty string, so it can't pass for the
  // blank title that the 50/50 case expects.
  return t ? t->text : "<none>";
}

// The host reads p1 as its own castle's value and the joining device reads p2. A side wins when
// its own value is above zero and the other is zero: 0/50 is a defeat on the host and a victory on
// the joiner. At 0/0 both devices show a defeat, and at 50/50 the title stays blank.
TEST_F(TwoPlayerScene, EachDeviceTitlesTheResultByItsSideAndOnlyTheFirstEndCounts) {
  struct Case {
    float p1, p2;
    bool host;
    const char* title;
  } cases[] = {
      {0, 50, true, "DEFEAT"},  {0, 50, false, "VICTORY"}, {50, 0, true, "VICTORY"},
      {50, 0, false, "DEFEAT"}, {0, 0, true, "DEFEAT"},    {0, 0, false, "DEFEAT"},
      {50, 50, true, ""},
  };
  GameManagerMultiplayer* game = GameManagerMultiplayer::Local();
  ASSERT_NE(game, nullptr);
  for (const Case& c : cases) {
    // Without this reset the call below would count as a repeat of the previous case's end and
    // leave the texts alone.
    GameManagerMultiplayer::battleEnded = false;
    game->battleResultTitle->GetComponent<Text>()->text = "";
    // Flipping the flag makes one process show either device's view. The counts 4 and 7 swap with
    // it: the host shows 4 enemies killed and 7 allies, the joiner the reverse.
    Host()->host = c.host;
    game->endBattle(c.p1, c.p2, 63.44f, 4, 7);
    EXPECT_TRUE(GameManagerMultiplayer::battleEnded);
    EXPECT_EQ(TextOf("result title"), c.title) << c.p1 << "/" << c.p2 << " host " << c.host;
    EXPECT_EQ(TextOf("duration"), "63.4s");
    EXPECT_EQ(TextOf("killed enemies"), c.host ? "4" : "7");
    EXPECT_EQ(TextOf("killed allies"), c.host ? "7" : "4");
    game->endBattle(50, 0, 1.f, 0, 0);  // a repeated call changes nothing
    EXPECT_EQ(TextOf("result title"), c.title);
    EXPECT_EQ(TextOf("duration"), "63.4s");
  }
  Host()->host = true;
}

TEST_F(TwoPlayerScene, AFallenCastleEndsTheBattleOnceAndTheHostStopsHosting) {
  // Every piece must go to zero, since the castle's strength is the total over its pieces.
  for (GameObject* piece : GameObject::FindGameObjectsWithTag("Player 2 castle")) piece->GetComponent<Castle>()->lives = 0.f;
  ASSERT_TRUE(PumpUntil([] { return GameManagerMultiplayer::battleEnded; }));
  EXPECT_EQ(TextOf("result title"), "VICTORY");
  const TwoPlayerRunReport& r = TwoPlayerRunReport::Get();
  EXPECT_EQ(r.end, "castle");
  EXPECT_EQ(r.winner, "1");
  EXPECT_EQ(r.title, "victory");
  EXPECT_TRUE(r.hashed);
  ASSERT_TRUE(PumpUntil([&] { return !manager->isServerActive(); }, 400)) << "the result fades in, then the host stops";
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(GameManagerMultiplayer::Local()->battleResultPanel->GetComponent<CanvasGroup>()->alpha, 1.f);
}

TEST_F(TwoPlayerScene, EachBarStartsFromItsOwnSidesTotal) {
  Step(2);
  GameManagerMultiplayer* game = GameManagerMultiplayer::Local();
  EXPECT_EQ(game->player1CastleStrengthStart, game->player1CastleStrength);
  EXPECT_EQ(game->player2CastleStrengthStart, game->player2CastleStrength);
  GameObject* piece = GameObject::FindGameObjectsWithTag("Player 2 castle").front();
  // The damage is a share of the whole castle, not of this piece. With a total of 100, 40 lives go
  // and the right bar falls to 60/100 = 0.6, while the left bar stays full.
  piece->GetComponent<Castle>()->lives -= 0.4f * game->player2CastleStrength;
  Step();
  EXPECT_NEAR(GameObject::Find("Right castle strength bar")->GetComponent<Image>()->fillAmount, 0.6f, 1e-3f);
  EXPECT_NEAR(GameObject::Find("Left castle strength bar")->GetComponent<Image>()->fillAmount, 1.f, 1e-6f);
}

TEST_F(TwoPlayerScene, AnOpponentLeavingMidBattleShowsTheSurvivorItsResultAtOnce) {
  Object::Destroy(Player(1));  // what the host does with a leaver's player object
  Step(2);
  EXPECT_TRUE(GameManagerMultiplayer::battleEnded);
  EXPECT_EQ(TextOf("result title"), "OPPONENT LEFT");
  EXPECT_EQ(TwoPlayerRunReport::Get().end, "left");
  // The panel is looked at only after the server has stopped, so the result must outlast the end
  // of hosting.
  ASSERT_TRUE(PumpUntil([&] { return !manager->isServerActive(); }, 400));
  GameObject* panel = GameManagerMultiplayer::Local()->battleResultPanel.get();
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  EXPECT_NE(panel->transform()->Find("Back to menu button"), nullptr) << "the way back to the menu";
}

}  // namespace
}  // namespace tv::test
