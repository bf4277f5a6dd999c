#pragma once
// The consent screens of a scene: the first-run overlay the player must accept before anything is tracked, the
// privacy-policy panel with its links and tracking opt-out, and the small banner of the early levels.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Toggle;
class Button;
class CanvasGroup;

class PrivacyPolicy : public Component {
 public:
  static inline Handle<PrivacyPolicy> Instance;
  static constexpr const char* kAgreedStartPolicyKey = "AGREED_START_POLICY";
  static constexpr const char* kAgreedPolicyKey = "AGREED_POLICY";
  static constexpr const char* kOptOutKey = "OPT_OUT_TOGGLE";
  static constexpr float kOverlayDelay = 0.2f;
  static constexpr float kDimmedAccept = 0.3f;
  static constexpr int kBannerMaxLevel = 3;

  Handle<GameObject> _mainText, _policyLinks, _UI, _UIBanner;
  Handle<GameObject> _startPolicy, _startPolicyArrowA, _startPolicyArrowB;  // may be absent
  Handle<Toggle> _startPolicyToggle;
  Handle<Button> _acceptStartPolicyButton;  // may be absent
  Handle<CanvasGroup> _acceptStartPolicyButtonCanvasGroup;
  Handle<Toggle> _optOutToggle;  // may be absent; on = opted out

  /// The start policy has been accepted and the player has not opted out: the only state in which advertising
  /// and analytics services are set up or sent anything.
  static bool TrackingAllowed();
  /// "none", "accepted" or "optout", for the run line.
  static std::string ConsentState();

  bool IsUIActive() const;
  bool IsPolicyActive() const;
  void ClosePolicyBannerGUI();

  void Start() override;
  void ActivateStartPolicy();
  void ActivatePolicyGUI();
  void ClosePolicyGUI();
  void OnClickAcceptStartPolicy();
  void UpdateStartPolicyUI();
  void OnToggleTrackingOptOut();
  void OnButtonOptOutQuit();
  void AgreePolicy();
  static void AgreePolicyReset();
  void AgreePolicyResetHandler() { AgreePolicyReset(); }
  void OnButtonLinks() { OpenPage("OnButtonLinks"); }
  void ButtonGooglePrivacyPolicy() { OpenPage("ButtonGooglePrivacyPolicy"); }
  void ButtonVunglePrivacyPolicy() { OpenPage("ButtonVunglePrivacyPolicy"); }
  void ButtonChartboostPrivacyPolicy() { OpenPage("ButtonChartboostPrivacyPolicy"); }
  void ButtonApplovinPrivacyPolicy() { OpenPage("ButtonApplovinPrivacyPolicy"); }
  void ButtonKestrelAdsPrivacyPolicy() { OpenPage("ButtonKestrelAdsPrivacyPolicy"); }
  void ButtonFlurryPrivacyPolicy() { OpenPage("ButtonFlurryPrivacyPolicy"); }
  /// Applies the stored opt-out to the toggle and to every tracking switch.
  void RefreshToggleTracking();
  /// Every service's tracking switch on (true) or off.
  static void SetTracking(bool doTrack);

 private:
  static int AgreedStartPolicy();
  static void SetAgreedStartPolicy(int v);
  static int OptOut();
  static void SetOptOut(int v);
  static void OpenPage(const std::string& handler);
};

}  // namespace tv
