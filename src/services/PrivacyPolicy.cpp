/*
 * Keeps the player's consent and opt-out in PlayerPrefs and derives one answer from the two,
 * TrackingAllowed. The handlers that change either choice store it, save, and then call
 * RefreshToggleTracking, which sets the toggle and hands the answer to SetTracking. Start runs the
 * same refresh, so stored choices are applied again whenever this component starts. The key
 * written by AgreePolicy is a separate one and plays no part in that answer. The link buttons pass
 * their own handler name to OpenPage, which looks up the address.
 */
#include "services/PrivacyPolicy.h"

#include "model/GameModel.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "services/AnalyticsIntegration.h"
#include "services/ServicesConfig.h"

namespace tv {

TV_COMPONENT(PrivacyPolicy, Component) {
  t.Field("_mainText", &PrivacyPolicy::_mainText);
  t.Field("_policyLinks", &PrivacyPolicy::_policyLinks);
  t.Field("_UI", &PrivacyPolicy::_UI);
  t.Field("_UIBanner", &PrivacyPolicy::_UIBanner);
  t.Field("_startPolicy", &PrivacyPolicy::_startPolicy);
  t.Field("_startPolicyArrowA", &PrivacyPolicy::_startPolicyArrowA);
  t.Field("_startPolicyArrowB", &PrivacyPolicy::_startPolicyArrowB);
  t.Field("_startPolicyToggle", &PrivacyPolicy::_startPolicyToggle);
  t.Field("_acceptStartPolicyButton", &PrivacyPolicy::_acceptStartPolicyButton);
  t.Field("_acceptStartPolicyButtonCanvasGroup", &PrivacyPolicy::_acceptStartPolicyButtonCanvasGroup);
  t.Field("_optOutToggle", &PrivacyPolicy::_optOutToggle);
  // Start passes this same text to Invoke, so the two must be changed together.
  t.Method("ActivateStartPolicy", &PrivacyPolicy::ActivateStartPolicy);
  t.Method("ActivatePolicyGUI", &PrivacyPolicy::ActivatePolicyGUI);
  t.Method("ClosePolicyGUI", &PrivacyPolicy::ClosePolicyGUI);
  t.Method("ClosePolicyBannerGUI", &PrivacyPolicy::ClosePolicyBannerGUI);
  t.Method("OnClickAcceptStartPolicy", &PrivacyPolicy::OnClickAcceptStartPolicy);
  t.Method("UpdateStartPolicyUI", &PrivacyPolicy::UpdateStartPolicyUI);
  t.Method("OnToggleTrackingOptOut", &PrivacyPolicy::OnToggleTrackingOptOut);
  t.Method("OnButtonOptOutQuit", &PrivacyPolicy::OnButtonOptOutQuit);
  t.Method("AgreePolicy", &PrivacyPolicy::AgreePolicy);
  // The registered name belongs to the static method, but the entry points to the member wrapper
  // around it.
  t.Method("AgreePolicyReset", &PrivacyPolicy::AgreePolicyResetHandler);
  t.Method("OnButtonLinks", &PrivacyPolicy::OnButtonLinks);
  t.Method("ButtonGooglePrivacyPolicy", &PrivacyPolicy::ButtonGooglePrivacyPolicy);
  t.Method("ButtonVunglePrivacyPolicy", &PrivacyPolicy::ButtonVunglePrivacyPolicy);
  t.Method("ButtonChartboostPrivacyPolicy", &PrivacyPolicy::ButtonChartboostPrivacyPolicy);
  t.Method("ButtonApplovinPrivacyPolicy", &PrivacyPolicy::ButtonApplovinPrivacyPolicy);
  t.Method("ButtonKestrelAdsPrivacyPolicy", &PrivacyPolicy::ButtonKestrelAdsPrivacyPolicy);
  t.Method("ButtonFlurryPrivacyPolicy", &PrivacyPolicy::ButtonFlurryPrivacyPolicy);
}

namespace {
// An empty handle is skipped, so callers can switch objects that a scene does not have.
void SetActive(const Handle<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// The default of 0 makes a player with nothing stored count as not having agreed.
int PrivacyPolicy::AgreedStartPolicy() { return PlayerPrefs::GetInt(kAgreedStartPolicyKey, 0); }
void PrivacyPolicy::SetAgreedStartPolicy(int v) { PlayerPrefs::SetInt(kAgreedStartPolicyKey, v); }
int PrivacyPolicy::OptOut() { return PlayerPrefs::GetInt(kOptOutKey, 0); }
void PrivacyPolicy::SetOptOut(int v) { PlayerPrefs::SetInt(kOptOutKey, v); }

// Both conditions are needed: agreed 1 with opt-out 1 gives false, and so does agreed 0 with
// opt-out 0.
bool PrivacyPolicy::TrackingAllowed() { return AgreedStartPolicy() != 0 && OptOut() == 0; }

std::string PrivacyPolicy::ConsentState() {
  // The opt-out is tested first, so a player who accepted and later opted out is reported as
  // "optout", not "accepted".
  if (OptOut() != 0) return "optout";
  return AgreedStartPolicy() != 0 ? "accepted" : "none";
}

bool PrivacyPolicy::IsUIActive() const { return _UI && _UI->activeSelf(); }
// During the short delay before the first-run overlay appears, this is still false unless the
// panel is open.
bool PrivacyPolicy::IsPolicyActive() const { return IsUIActive() || (_startPolicy && _startPolicy->activeSelf()); }
void PrivacyPolicy::ClosePolicyBannerGUI() { SetActive(_UIBanner, false); }

void PrivacyPolicy::Start() {
  Instance = this;
  SetActive(_startPolicy, false);
  SetActive(_UI, false);
  SetActive(_mainText, true);
  SetActive(_policyLinks, false);
  // The banner is only hidden here, never shown: up to level 3 it keeps the state the scene gave
  // it, and from level 4 it goes.
  if (GameModel::Level() > kBannerMaxLevel) SetActive(_UIBanner, false);
  if (AgreedStartPolicy() == 0) Invoke("ActivateStartPolicy", kOverlayDelay);
  // This also runs for a player who has not answered yet, and then turns the services' tracking
  // off.
  RefreshToggleTracking();
}

void PrivacyPolicy::ActivateStartPolicy() {
  SetActive(_startPolicy, true);
  UpdateStartPolicyUI();
}

void PrivacyPolicy::UpdateStartPolicyUI() {
  // A missing toggle reads as off, which leaves the accept button disabled.
  const bool on = _startPolicyToggle && _startPolicyToggle->isOn();
  SetActive(_startPolicyArrowA, !on);
  SetActive(_startPolicyArrowB, on);
  // This flag is what blocks the press; the alpha below only dims the button to 0.3.
  if (_acceptStartPolicyButton) _acceptStartPolicyButton->interactable = on;
  if (_acceptStartPolicyButtonCanvasGroup) _acceptStartPolicyButtonCanvasGroup->alpha = on ? 1.f : kDimmedAccept;
}

void PrivacyPolicy::ActivatePolicyGUI() {
  gameObject()->SetActive(true);
  SetActive(_UI, true);
  SetActive(_mainText, true);
  SetActive(_policyLinks, false);
  SetActive(_UIBanner, false);
  AnalyticsIntegration::LogEvent("ActivatePolicyGUI");
}

void PrivacyPolicy::ClosePolicyGUI() {
  SetActive(_UI, false);
  SetActive(_UIBanner, true);
}

void PrivacyPolicy::OnClickAcceptStartPolicy() {
  SetAgreedStartPolicy(1);
  PlayerPrefs::Save();  // consent is kept even if the app dies right after
  // The refresh precedes the event, so unless the player has opted out, tracking is already on
  // when the event is logged.
  RefreshToggleTracking();
  AnalyticsIntegration::LogEvent("OnClickAcceptStartPolicy");
  SetActive(_startPolicy, false);
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
  // The && binds tighter than the ?:, so 1 is stored only when the toggle exists and is on.
  SetOptOut(_optOutToggle && _optOutToggle->isOn() ? 1 : 0);
  PlayerPrefs::Save();
  RefreshToggleTracking();
}

void PrivacyPolicy::OnButtonOptOutQuit() {
  // The opt-out is stored and applied before the event, so the event reaches the log alone.
  SetOptOut(1);
  PlayerPrefs::Save();
  RefreshToggleTracking();
  AnalyticsIntegration::LogEvent("OnButtonOptOutQuit");
  Application::Quit();
}

void PrivacyPolicy::AgreePolicy() {
  PlayerPrefs::SetInt(kAgreedPolicyKey, 1);
  SceneManager::LoadScene("Game");
}

void PrivacyPolicy::AgreePolicyReset() { PlayerPrefs::SetInt(kAgreedPolicyKey, 0); }

void PrivacyPolicy::RefreshToggleTracking() {
  const bool optedOut = OptOut() != 0;
  // The toggle is set silently because a notification could lead back to OnToggleTrackingOptOut,
  // which calls this method again.
  if (_optOutToggle) _optOutToggle->SetIsOnWithoutNotify(optedOut);
  // Tracking is switched on only once consent is given, never before it.
  SetTracking(TrackingAllowed());
}

void PrivacyPolicy::SetTracking(bool doTrack) {
  // In the editor the stored choices still change, but no service is touched.
  if (Application::isEditor()) return;
  Services::analytics().SetLogging(doTrack);
  // The next two switches mean the opposite of doTrack and the last takes text: with doTrack false
  // they get true, true and "false".
  Services::engineAds().SetLimitUserTracking(!doTrack);
  Services::signatureAds().SetRestrictDataCollection(!doTrack);
  Services::keyAds().SetUserConsent(doTrack ? "true" : "false");
}

void PrivacyPolicy::OpenPage(const std::string& handler) {
  const auto& pages = ServicesConfig::Get().privacyPages;
  // Parse leaves out pages with a missing or ill-formed address, so a press on such a link does
  // nothing.
  if (auto it = pages.find(handler); it != pages.end()) Application::OpenURL(it->second);
}

}  // namespace tv
