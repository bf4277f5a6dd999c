/*
 * Sets up three ad networks once per run and shows an interstitial on every kOccasionsPerAd-th
 * occasion. Start is the usual way in: it runs SetUp if needed, loads ads ahead, and calls
 * ShowInterstial when AllowShowInterstitial was left set. ShowInterstial counts the occasion and
 * picks the network. The state is shared by all instances and lasts until ResetRun.
 */
#include "services/InterstitialIntegration.h"

#include "model/GameModel.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/services/Services.h"
#include "services/PrivacyPolicy.h"
#include "services/ServicesConfig.h"

namespace tv {

// The strings are the names the methods are registered under, so renaming a C++ method does not
// change them.
TV_COMPONENT(InterstitialIntegration, Component) {
  t.Method("ShowInterstitialChartboost1", &InterstitialIntegration::ShowInterstitialChartboost1);
  t.Method("CacheInterstitialChartboost", &InterstitialIntegration::CacheInterstitialChartboost);
}

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
// Set up, consented and not opted out: the only state in which the networks are spoken to.
bool Live() { return InterstitialIntegration::_inited && PrivacyPolicy::TrackingAllowed(); }
}  // namespace

// Returns false before touching any network or id when the level is too high or the configuration
// has no valid ads, so a later Start can try again.
bool InterstitialIntegration::SetUp() {
  if (GameModel::Level() > kMaxSetupLevel) return false;
  const ServicesConfig& config = ServicesConfig::Get();
  if (!config.adsValid) return false;
  Services::keyAds().InitializeSdk();
  // One random draw picks the whole account set, so the ids of the networks always belong
  // together. The choice holds for the run, since Start skips SetUp once _inited is true.
  const AdAccountSet& set = Random::value() <= kPartnerShare ? config.partner : config.maker;
  CHARTBOOST_APP_ID = set.signatureAppId;
  CHARTBOOST_APP_SIGNATURE = set.signatureAppSig;
  KESTREL_ADS_ID = set.engineGameId;
  NAME = set.label;
  APPLOVIN_APP_ID = set.sdkKey;
  Services::engineAds().Initialize(KESTREL_ADS_ID, /*testMode=*/false);
  Services::signatureAds().Create(CHARTBOOST_APP_ID, CHARTBOOST_APP_SIGNATURE);
  // Must be true before Start goes on to cache an ad, because Live() refuses everything until
  // then.
  _inited = true;
  Services::keyAds().InitializeSdk();
  Services::keyAds().SetSdkKey(APPLOVIN_APP_ID);
  Debug::Log("ADS inited " + NAME);
  return true;
}

void InterstitialIntegration::Start() {
  if (Application::isEditor()) return;
  // Consent first: before the start policy is accepted, or once opted out, nothing is set up, cached, counted or
  // shown, and the battle's permission waits.
  if (!PrivacyPolicy::TrackingAllowed()) return;
  if (!_inited && !SetUp()) return;
  CacheInterstitialChartboost();
  Services::keyAds().PreloadInterstitial();
  Debug::Log(std::string("ADS ReturnedFromGame = ") + TrueFalse(AllowShowInterstitial));
  if (AllowShowInterstitial) {
    ShowInterstial();
    // The permission is used up even if ShowInterstial only counted the occasion and returned
    // before clearing it.
    AllowShowInterstitial = false;
  }
}

void InterstitialIntegration::CacheInterstitialChartboost() {
  // This can also be called by its registered name without Start, so it checks the state itself.
  if (Live()) Services::signatureAds().CacheInterstitial(kDefaultLocation);
}

void InterstitialIntegration::ShowInterstial() {
  if (Application::isEditor() || !Live()) return;
  // If kOccasionsPerAd were 3, the first two calls would only raise the counter to 1 and 2, and
  // the third would go on and reset it.
  if (++_adCounter < kOccasionsPerAd) {
    Debug::Log("ADS Don't display Interstitial");
    return;
  }
  // Reset before it is known whether any network has an ad: if none has, this occasion is spent
  // and the count starts over.
  _adCounter = 0;
  AllowShowInterstitial = false;
  Debug::Log("ADS ShowInterstialGameOverSurvival");
  const bool a = Services::signatureAds().HasInterstitial(kDefaultLocation);
  Debug::Log(std::string("ADS hasCachedChartboost = ") + TrueFalse(a));
  const bool b = Services::keyAds().HasPreloadedInterstitial();
  Debug::Log(std::string("ADS hasCachedApplovin = ") + TrueFalse(b));
  // The order of preference is engineAds, keyAds, signatureAds. The last two were asked above in
  // any case so that the log shows their state.
  if (Services::engineAds().IsReady()) {
    Services::engineAds().Show();
    ++shownThisRun;
  } else if (b) {
    ShowApplovinAds();
  } else if (a) {
    ShowAdChartboost();
  }
}

void InterstitialIntegration::ShowApplovinAds() {
  if (!Live()) return;
  Debug::Log("ADS Show " + NAME + " Applovin ad!");
  // ShowInterstial already stops in the editor; this test covers direct calls.
  if (!Application::isEditor()) {
    Services::keyAds().ShowInterstitial();
    ++shownThisRun;
  }
  // Fetches the next ad right after this one is used, so that a later occasion finds one ready.
  Services::keyAds().PreloadInterstitial();
}

// Unlike the keyAds path, this one requests no replacement; the next CacheInterstitialChartboost
// call does.
void InterstitialIntegration::ShowAdChartboost() {
  if (!Live()) return;
  Debug::Log("ADS Show " + NAME + " ChartboostAndroid!");
  if (!Application::isEditor()) {
    Services::signatureAds().ShowInterstitial(kDefaultLocation);
    ++shownThisRun;
  }
}

// Clearing _inited makes the next Start run SetUp again, with a new draw of the account set.
void InterstitialIntegration::ResetRun() {
  AllowShowInterstitial = _inited = false;
  _adCounter = shownThisRun = 0;
  NAME.clear();
  APPLOVIN_APP_ID.clear(), KESTREL_ADS_ID.clear(), CHARTBOOST_APP_ID.clear(), CHARTBOOST_APP_SIGNATURE.clear();
}

}  // namespace tv
