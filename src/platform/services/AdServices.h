#pragma once
// The three advertising roles the game calls, and the process-wide choice of which object serves each.
#include <string>

namespace tv {

/// The engine's own advertising service: set up with a game id, asked whether an advertisement is ready, shown.
class EngineAds {
 public:
  virtual ~EngineAds() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady() = 0;
  virtual void Show() = 0;
  /// The engine's analytics limit-user-tracking switch; set before Initialize, it holds from the start.
  virtual void SetLimitUserTracking(bool limit) = 0;
};

/// The network set up with an app id and signature; caches and shows interstitials at a named location.
class SignatureAds {
 public:
  virtual ~SignatureAds() = default;
  virtual void Create(const std::string& appId, const std::string& appSignature) = 0;
  virtual void CacheInterstitial(const std::string& location) = 0;
  virtual bool HasInterstitial(const std::string& location) = 0;
  virtual void ShowInterstitial(const std::string& location) = 0;
  /// Set before Create, it holds from the start.
  virtual void SetRestrictDataCollection(bool restrict) = 0;
};

/// The network set up with an SDK key; preloads and shows one interstitial.
class KeyAds {
 public:
  virtual ~KeyAds() = default;
  virtual void InitializeSdk() = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void PreloadInterstitial() = 0;
  virtual bool HasPreloadedInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  /// "true" or "false"; set before the SDK starts, it holds from the start.
  virtual void SetUserConsent(const std::string& consent) = 0;
};

}  // namespace tv
