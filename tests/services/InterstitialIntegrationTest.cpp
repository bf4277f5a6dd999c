/*
 * Checks when a full-screen ad may appear: consent, player level and a counter of battle ends
 * decide, and then the first network with an ad ready is used. The permission flag, the counter
 * and the setup flag are static and outlive the component, which is how separate scene starts add
 * up to one sequence. Each test imitates scene loads by creating the component and running a
 * frame.
 */
#include "services/InterstitialIntegration.h"

#include "platform/core/Random.h"
#include "ServicesTestSupport.h"

namespace tv {
namespace {

class InterstitialTest : public test::ServicesFixture {
 protected:
  // One load of a scene carrying the component.
  void StartScene() {
    // The component does its work when it starts, so the frame after creation is what triggers
    // setup, caching and counting.
    GameObject::Create("Ads")->AddComponent<InterstitialIntegration>();
    engine.Step();
  }
  // A battle end followed by the next scene start.
  void BattleEnd() {
    // The flag must be set before the scene starts, because the new component looks at it while
    // starting. A start that counts uses the flag up, so every battle end has to set it again.
    InterstitialIntegration::AllowShowInterstitial = true;
    StartScene();
  }
};

TEST_F(InterstitialTest, EveryFourthBattleEndShowsOneAdInOrderOfPreference) {
  struct Case {
    bool engineReady, keyLoaded, signatureCached;
    const char* shown;  // the show call made on the fourth occasion, or "" when none
  } cases[] = {
      {true, true, true, "engineAds.Show"},
      {false, true, true, "keyAds.Show"},
      {false, false, true, "signatureAds.Show Default"},
      {false, false, false, ""},
  };
  Consent(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    fakes->engineAds->ready = c.engineReady;
    fakes->keyAds->loaded = c.keyLoaded;
    fakes->signatureAds->cached = c.signatureCached;
    LogCapture log;
    // The number of shown ads runs on over all cases, so each case compares with its value on
    // entry.
    const int shownBefore = InterstitialIntegration::shownThisRun;
    for (int i = 0; i < 3; ++i) BattleEnd();
    EXPECT_EQ(log.Count("ADS Don't display Interstitial"), 3);
    EXPECT_EQ(InterstitialIntegration::shownThisRun, shownBefore);
    // Forgets the calls of the first three ends, so that the search for ".Show" covers the fourth
    // alone.
    fakes->log->calls.clear();
    BattleEnd();
    EXPECT_EQ(log.Count("ADS ShowInterstialGameOverSurvival"), 1);
    int shows = 0;
    for (const std::string& call : fakes->log->calls) shows += call.find(".Show") != std::string::npos;
    EXPECT_EQ(shows, *c.shown ? 1 : 0);
    if (*c.shown) EXPECT_EQ(fakes->log->Count(c.shown), 1);
    EXPECT_EQ(InterstitialIntegration::shownThisRun, shownBefore + (*c.shown ? 1 : 0));  // an empty fourth is spent
    EXPECT_EQ(InterstitialIntegration::_adCounter, 0);
  }
  // Set up once for the whole run, and a start without permission counts nothing but still caches.
  EXPECT_EQ(fakes->log->Count("signatureAds.Create"), 0);
  // The flag was used up by the last battle end, so this start has no permission: the counter
  // stays at 0, yet both networks fetch an ad for later.
  fakes->log->calls.clear();
  StartScene();
  EXPECT_EQ(InterstitialIntegration::_adCounter, 0);
  EXPECT_EQ(fakes->log->Count("signatureAds.Cache Default"), 1);
  EXPECT_EQ(fakes->log->Count("keyAds.Preload"), 1);
}

TEST_F(InterstitialTest, NothingIsSetUpAboveLevelEightyButOnceSetUpItStays) {
  Consent(1, 0);
  GameModel::SetLevel(81);
  BattleEnd();
  EXPECT_FALSE(InterstitialIntegration::_inited);
  EXPECT_TRUE(fakes->log->calls.empty());
  EXPECT_TRUE(InterstitialIntegration::AllowShowInterstitial);  // the permission waits
  GameModel::SetLevel(80);
  {
    // The draw sits exactly on the limit, which shows that 0.3 itself still belongs to the
    // partner's side.
    ScriptedRandom draws({}, {0.3f});  // at or below 0.3: the partner's set
    LogCapture log;
    StartScene();
    EXPECT_TRUE(log.Contains("ADS inited Hollowmere GooglePlay"));
  }
  EXPECT_TRUE(InterstitialIntegration::_inited);
  // The permission left over from level 81 is taken up by this start, which makes it the first of
  // four.
  EXPECT_EQ(InterstitialIntegration::_adCounter, 1);
  EXPECT_EQ(fakes->log->Count("engineAds.Initialize live"), 1);
  EXPECT_EQ(fakes->log->Count("keyAds.InitializeSdk"), 2);
  GameModel::SetLevel(90);
  // Level 90 would block a first setup, but the setup is already done, so the end counts and
  // nothing is created again.
  BattleEnd();
  EXPECT_EQ(InterstitialIntegration::_adCounter, 2);
  EXPECT_EQ(fakes->log->Count("signatureAds.Create"), 1);
}

TEST_F(InterstitialTest, WithoutConsentOrWithTheOptOutNothingIsSetUpCountedOrShown) {
  struct Case {
    int agreed, optOut;
    // True where tracking is allowed; an agreement of 5 counts like 1.
    bool live;
  } cases[] = {{0, 0, false}, {1, 1, false}, {5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agreed * 10 + c.optOut);
    InterstitialIntegration::ResetRun();
    fakes->log->calls.clear();
    fakes->engineAds->ready = true;
    Consent(c.agreed, c.optOut);
    for (int i = 0; i < 4; ++i) BattleEnd();
    InterstitialIntegration::ShowInterstial();  // called directly, it returns at once without consent
    EXPECT_EQ(InterstitialIntegration::_inited, c.live);
    EXPECT_EQ(fakes->log->calls.empty(), !c.live);
    EXPECT_EQ(InterstitialIntegration::shownThisRun, c.live ? 1 : 0);
    // A blocked start leaves the permission standing, a counted one takes it.
    EXPECT_EQ(InterstitialIntegration::AllowShowInterstitial, !c.live);
  }
}

}  // namespace
}  // namespace tv
