#pragma once
// The services this build carries itself: house advertisements behind all three advertising roles, usage events
// appended to a file beside the prefs file, and the native alert (a message box in the window; headless, a log
// line answered by the runner's script).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdServices.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/NativeAlert.h"

namespace tv {

/// Our own full-screen interstitial: the template "Services/HouseAd" opened on top of the scene.
struct HouseAd {
  static constexpr const char* kTemplate = "Services/HouseAd";
  /// Opens one; false when the template is missing.
  static bool Open();
};

class HouseEngineAds final : public EngineAds {
 public:
  void Initialize(const std::string&, bool) override { ready_ = true; }
  bool IsReady() override { return ready_; }
  void Show() override {
    if (ready_) HouseAd::Open();
  }
  void SetLimitUserTracking(bool) override {}  // house ads track nothing

 private:
  bool ready_ = false;
};

class HouseSignatureAds final : public SignatureAds {
 public:
  void Create(const std::string&, const std::string&) override { created_ = true; }
  void CacheInterstitial(const std::string&) override { cached_ = created_; }
  bool HasInterstitial(const std::string&) override { return cached_; }
  void ShowInterstitial(const std::string&) override {
    if (cached_ && HouseAd::Open()) cached_ = false;
  }
  void SetRestrictDataCollection(bool) override {}

 private:
  bool created_ = false, cached_ = false;
};

class HouseKeyAds final : public KeyAds {
 public:
  void InitializeSdk() override { started_ = true; }
  void SetSdkKey(const std::string&) override {}
  void PreloadInterstitial() override { loaded_ = started_; }
  bool HasPreloadedInterstitial() override { return loaded_; }
  void ShowInterstitial() override {
    if (loaded_ && HouseAd::Open()) loaded_ = false;
  }
  void SetUserConsent(const std::string&) override {}

 private:
  bool started_ = false, loaded_ = false;
};

/// Each event is one JSON line {"event": NAME, "time": UTC seconds}, appended and flushed to "analytics.jsonl"
/// beside the prefs file in use; with memory-only prefs nothing is written. Past kMaxBytes the file moves to
/// "analytics.jsonl.1", replacing the older one.
class FileAnalytics final : public AnalyticsService {
 public:
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20;
  static constexpr const char* kFileName = "analytics.jsonl";
  void Start(const std::string&, bool serviceLogging) override { started_ = true, logging_ = serviceLogging && logging_; }
  void LogEvent(const std::string& name) override;
  void SetLogging(bool on) override { logging_ = on; }
  /// The events file for the prefs file in use; empty when memory-only.
  static std::filesystem::path FilePath();
  /// One line of the file, with its newline.
  static std::string Line(const std::string& name, std::int64_t utcSeconds);
  int sent() const { return sent_; }

 private:
  bool started_ = false, logging_ = true;
  int sent_ = 0;
  bool warned_ = false;
};

class LocalAlert final : public NativeAlert {
 public:
  void Show(const std::string& title, const std::string& message, const std::string& positive,
            const std::string& negative) override;
  bool IsOpen() const override { return open_; }
  /// The answer to the open alert, raised at once; false (and nothing raised) when none is open.
  bool Answer(const std::string& label);
  /// Raises a window answer held since the message box closed (called once a frame).
  void RaisePending();

 private:
  bool open_ = false;
  std::optional<std::string> pending_;
};

}  // namespace tv

namespace tv {

/// The house interstitial's own behaviour: its close button removes it.
class HouseAdView : public Component {
 public:
  void Close();
};

}  // namespace tv
