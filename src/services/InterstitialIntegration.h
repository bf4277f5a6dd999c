#pragma once
// Full-screen advertisements between battles: every fourth allowed occasion of a run shows one, and only with the
// player's consent and no opt-out.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class InterstitialIntegration : public Component {
 public:
  /// Set by the battle when it ends; consumed by the next start of this component.
  static inline bool AllowShowInterstitial = false;
  static inline bool _inited = false;
  /// Occasions counted since the last shown advertisement.
  static inline int _adCounter = 0;
  /// Advertisements shown in this run.
  static inline int shownThisRun = 0;
  /// Label of the account set drawn for this run (the only part of it that is ever logged).
  static inline std::string NAME;
  /// The draw at or below which the partner's set is chosen.
  static constexpr float kPartnerShare = 0.3f;
  static constexpr int kMaxSetupLevel = 80;
  static constexpr int kOccasionsPerAd = 4;
  static constexpr const char* kDefaultLocation = "Default";

  void Start() override;
  /// Counts an occasion and shows an advertisement on every fourth.
  static void ShowInterstial();
  void ShowInterstitialChartboost1() { ShowAdChartboost(); }
  void CacheInterstitialChartboost();
  static void ShowApplovinAds();
  static void ShowAdChartboost();
  /// A fresh run (tests).
  static void ResetRun();

 private:
  static bool SetUp();
  static inline std::string APPLOVIN_APP_ID, KESTREL_ADS_ID, CHARTBOOST_APP_ID, CHARTBOOST_APP_SIGNATURE;
};

}  // namespace tv
