/*
 * Checks the consent screens and what follows from them: the overlay for new players, the banner,
 * the settings panel, the opt-out and the web pages. Each test sets the stored consent or level,
 * builds a controller with Make, runs a frame or more so that it starts, and then calls its button
 * handlers directly. Results are read from the panels' active state, the stored preferences and
 * the last call each fake network received.
 */
#include "services/PrivacyPolicy.h"

#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "services/AnalyticsIntegration.h"
#include "ServicesTestSupport.h"

namespace tv {
namespace {

class PrivacyPolicyTest : public test::ServicesFixture {
 protected:
  // A consent controller with every panel, as the scenes carry it; started by the next frame.
  PrivacyPolicy* Make() {
    GameObject* root = GameObject::Create("PrivacyPolicy");
    auto* p = root->AddComponent<PrivacyPolicy>();
    // Children are created active, so a panel found inactive later was hidden by the controller.
    auto child = [&](const char* name) {
      GameObject* go = GameObject::Create(name);
      go->transform()->SetParent(root->transform());
      return go;
    };
    p->_mainText = child("MainText");
    p->_policyLinks = child("PolicyLinks");
    p->_UI = child("PolicyPanel");
    p->_UIBanner = child("PolicyBanner");
    p->_startPolicy = child("StartPolicy");
    p->_startPolicyArrowA = child("ArrowA");
    p->_startPolicyArrowB = child("ArrowB");
    p->_startPolicyToggle = child("Start policy toggle")->AddComponent<Toggle>();
    // A new toggle starts on. Left that way, the accept button would be enabled as soon as the
    // overlay appears.
    p->_startPolicyToggle->SetIsOnWithoutNotify(false);
    GameObject* accept = child("Accept start policy");
    p->_acceptStartPolicyButton = accept->AddComponent<Button>();
    p->_acceptStartPolicyButtonCanvasGroup = accept->AddComponent<CanvasGroup>();
    p->_optOutToggle = child("Opt out toggle")->AddComponent<Toggle>();
    return p;
  }
};

TEST_F(PrivacyPolicyTest, TheOverlayComesAfterAFifthOfASecondAndAcceptsOnlyOnceTheToggleIsOn) {
  GameModel::SetLevel(3);
  PrivacyPolicy* p = Make();
  // The two runs lie on either side of the 0.2 second delay: after 0.15 s the overlay is still
  // hidden, after 0.25 s in total it is there.
  engine.RunSeconds(0.15);
  EXPECT_FALSE(p->_startPolicy->activeSelf());
  EXPECT_FALSE(p->IsPolicyActive());
  engine.RunSeconds(0.1);
  ASSERT_TRUE(p->_startPolicy->activeSelf());
  EXPECT_TRUE(p->IsPolicyActive());
  EXPECT_FLOAT_EQ(p->_acceptStartPolicyButtonCanvasGroup->alpha, 0.3f);
  EXPECT_FALSE(p->_acceptStartPolicyButton->interactable);
  EXPECT_TRUE(p->_startPolicyArrowA->activeSelf());
  EXPECT_FALSE(p->_startPolicyArrowB->activeSelf());
  p->_startPolicyToggle->SetIsOnWithoutNotify(true);
  // The toggle was changed without an event, so the refresh has to be called by hand. It swaps the
  // arrows and makes the button fully opaque and usable.
  p->UpdateStartPolicyUI();
  EXPECT_FLOAT_EQ(p->_acceptStartPolicyButtonCanvasGroup->alpha, 1.f);
  EXPECT_TRUE(p->_acceptStartPolicyButton->interactable);
  EXPECT_FALSE(p->_startPolicyArrowA->activeSelf());
  EXPECT_TRUE(p->_startPolicyArrowB->activeSelf());
  p->OnClickAcceptStartPolicy();
  EXPECT_EQ(PlayerPrefs::GetInt("AGREED_START_POLICY"), 1);
  EXPECT_FALSE(p->_startPolicy->activeSelf());
  // The accepting event is the first one the service receives.
  ASSERT_FALSE(fakes->log->calls.empty());
  int firstEvent = -1;
  // Looks for the first entry that begins with "analytics.LogEvent" and steps over other calls,
  // such as consent switches, that may come before it. The index stays at -1 if there is none,
  // which the assertion below catches before it is used.
  for (size_t i = 0; i < fakes->log->calls.size() && firstEvent < 0; ++i)
    if (fakes->log->calls[i].rfind("analytics.LogEvent", 0) == 0) firstEvent = static_cast<int>(i);
  ASSERT_GE(firstEvent, 0);
  EXPECT_EQ(fakes->log->calls[static_cast<size_t>(firstEvent)], "analytics.LogEvent OnClickAcceptStartPolicy");
}

TEST_F(PrivacyPolicyTest, AnyNonZeroAgreementCountsAndTheOverlayNeverReturns) {
  Consent(5, 0);
  PrivacyPolicy* p = Make();
  // Well past the 0.2 seconds after which the overlay would have come.
  engine.RunSeconds(0.5);
  EXPECT_FALSE(p->_startPolicy->activeSelf());
  EXPECT_TRUE(PrivacyPolicy::TrackingAllowed());
  EXPECT_EQ(PrivacyPolicy::ConsentState(), "accepted");
}

TEST_F(PrivacyPolicyTest, TheBannerKeepsItsSceneStateUpToLevelThreeAndThePanelShowsItAgainOnClose) {
  struct Case {
    int level;
    // At level 3 the controller leaves the banner as the scene has it, here active; from level 4
    // on it hides it at the start.
    bool bannerAtStart;
  } cases[] = {{3, true}, {4, false}};
  Consent(1, 0);
  for (const Case& c : cases) {
    GameModel::SetLevel(c.level);
    PrivacyPolicy* p = Make();
    engine.Step();
    EXPECT_EQ(p->_UIBanner->activeSelf(), c.bannerAtStart) << c.level;
    p->ActivatePolicyGUI();
    EXPECT_TRUE(p->IsUIActive());
    EXPECT_FALSE(p->_UIBanner->activeSelf());
    EXPECT_FALSE(p->_policyLinks->activeSelf());
    p->ClosePolicyGUI();
    EXPECT_FALSE(p->IsUIActive());
    // Closing the panel shows the banner at level 4 too, although it was hidden when the scene
    // started.
    EXPECT_TRUE(p->_UIBanner->activeSelf()) << c.level;
  }
}

TEST_F(PrivacyPolicyTest, TrackingSwitchesFollowConsentAndTheOptOut) {
  struct Case {
    int agreed, optOut;
    const char* track;  // the key network's consent text; the other three switches agree with it
    // The toggle shows the stored opt-out alone: it is on for {0, 1} even though that player never
    // agreed.
    bool toggleOn;
  } cases[] = {{0, 0, "false", false}, {1, 0, "true", false}, {1, 1, "false", true}, {0, 1, "false", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agreed * 10 + c.optOut);
    Consent(c.agreed, c.optOut);
    // Cleared after the flags are set, so that the values read below come from the start of this
    // controller.
    fakes->log->calls.clear();
    PrivacyPolicy* p = Make();
    engine.Step();
    const bool track = std::string(c.track) == "true";
    EXPECT_EQ(fakes->log->Last("keyAds.SetUserConsent"), c.track);
    EXPECT_EQ(fakes->log->Last("analytics.SetLogging"), track ? "true" : "false");
    // These two switches restrict tracking, so they carry the opposite value: agreed without
    // opt-out gives "false" here and "true" for the first two.
    EXPECT_EQ(fakes->log->Last("engineAds.SetLimitUserTracking"), track ? "false" : "true");
    EXPECT_EQ(fakes->log->Last("signatureAds.SetRestrictDataCollection"), track ? "false" : "true");
    EXPECT_EQ(p->_optOutToggle->isOn(), c.toggleOn);
  }
  // Switching the toggle applies it at once.
  Consent(1, 0);
  PrivacyPolicy* p = Make();
  engine.Step();
  p->_optOutToggle->SetIsOnWithoutNotify(true);
  // The handler reads the toggle, stores 1 and passes the new state on. The consent text, "true"
  // for this player at the start, becomes "false".
  p->OnToggleTrackingOptOut();
  EXPECT_EQ(PlayerPrefs::GetInt("OPT_OUT_TOGGLE"), 1);
  EXPECT_EQ(fakes->log->Last("keyAds.SetUserConsent"), "false");
}

TEST_F(PrivacyPolicyTest, OptOutAndQuitStoresTheOptOutSendsNothingAndQuits) {
  Consent(1, 0);
  PrivacyPolicy* p = Make();
  engine.Step();
  fakes->log->calls.clear();
  LogCapture log;
  p->OnButtonOptOutQuit();
  EXPECT_EQ(PlayerPrefs::GetInt("OPT_OUT_TOGGLE"), 1);
  EXPECT_TRUE(log.Contains("LOG EVENT: OnButtonOptOutQuit"));
  // The event is in the log but not at the service, although tracking was allowed on entry: the
  // opt-out has to take effect before the event is passed on.
  EXPECT_EQ(fakes->log->Count("analytics.LogEvent OnButtonOptOutQuit"), 0);
  EXPECT_EQ(fakes->log->Last("keyAds.SetUserConsent"), "false");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(PrivacyPolicyTest, PrivacyPagesOpenOnlyOverHttps) {
  PrivacyPolicy* p = Make();
  engine.Step();
  LogCapture log;
  p->ButtonGooglePrivacyPolicy();
  EXPECT_TRUE(log.Contains("OpenURL https://"));
  // Drops the page opened above, so that the checks below see the refused addresses alone.
  log.Clear();
  Application::OpenURL("file:///etc/passwd");
  Application::OpenURL("javascript:alert(1)");
  EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), 2);
  // The warning must not repeat the address it refused.
  EXPECT_FALSE(log.Contains("passwd"));
}

}  // namespace
}  // namespace tv
