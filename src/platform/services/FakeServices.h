/*
 * Implements the service interfaces by turning commands into short text lines in a CallLog that
 * the fakes share, so a test can check order across services as well as arguments. Queries record
 * nothing and return state held in the fake, mostly public flags that the test sets. AllFakes
 * creates the log and one fake per role and hands them to Services. AlertFake also works in the
 * other direction: Press plays the user's click.
 */
#pragma once
// Recording stand-ins of the outside services, for tests and benchmarks: each writes every call it receives to one
// shared call list ("keyAds.SetUserConsent false") and answers as told.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace tv::fake {

// An entry is the call's name, followed by a space and the argument where one is recorded.
struct CallLog {
  std::vector<std::string> calls;
  // Compares whole entries, so a call recorded with an argument must be given with it, as in
  // "signatureAds.Show home".
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  /// The last argument a switch received ("" when never).
  std::string Last(const std::string& prefix) const {
    // Searches from the newest entry back. The added space keeps a prefix from matching a longer
    // call name: after "keyAds.SetUserConsent false", Last("keyAds.SetUserConsent") gives "false".
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind(prefix + " ", 0) == 0) return it->substr(prefix.size() + 1);
    // An empty recorded argument gives the same result, so use Count to tell the two apart.
    return {};
  }
};

class EngineAdsFake final : public EngineAds {
 public:
  explicit EngineAdsFake(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  // Only the test changes this; neither Initialize nor Show touches it.
  bool ready = false;
  void Initialize(const std::string&, bool testMode) override {
    // The game id is left out of the log; only the mode is kept.
    log_->calls.push_back(std::string("engineAds.Initialize ") + (testMode ? "test" : "live"));
  }
  bool IsReady() override { return ready; }
  void Show() override { log_->calls.push_back("engineAds.Show"); }
  void SetLimitUserTracking(bool limit) override {
    log_->calls.push_back(std::string("engineAds.SetLimitUserTracking ") + (limit ? "true" : "false"));
  }

 private:
  std::shared_ptr<CallLog> log_;
};

class SignatureAdsFake final : public SignatureAds {
 public:
  explicit SignatureAdsFake(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  // Caching does not set this, so a test decides when, or whether, the interstitial arrives.
  bool cached = false;
  void Create(const std::string&, const std::string&) override { log_->calls.push_back("signatureAds.Create"); }
  void CacheInterstitial(const std::string& where) override { log_->calls.push_back("signatureAds.Cache " + where); }
  bool HasInterstitial(const std::string&) override { return cached; }
  void ShowInterstitial(const std::string& where) override { log_->calls.push_back("signatureAds.Show " + where); }
  void SetRestrictDataCollection(bool restrict) override {
    log_->calls.push_back(std::string("signatureAds.SetRestrictDataCollection ") + (restrict ? "true" : "false"));
  }

 private:
  std::shared_ptr<CallLog> log_;
};

class KeyAdsFake final : public KeyAds {
 public:
  explicit KeyAdsFake(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  // Independent of PreloadInterstitial, so a preload that never completes can be played through.
  bool loaded = false;
  void InitializeSdk() override { log_->calls.push_back("keyAds.InitializeSdk"); }
  // The entry shows that a key was set and when, relative to InitializeSdk, but not which key.
  void SetSdkKey(const std::string&) override { log_->calls.push_back("keyAds.SetSdkKey"); }
  void PreloadInterstitial() override { log_->calls.push_back("keyAds.Preload"); }
  bool HasPreloadedInterstitial() override { return loaded; }
  void ShowInterstitial() override { log_->calls.push_back("keyAds.Show"); }
  void SetUserConsent(const std::string& consent) override { log_->calls.push_back("keyAds.SetUserConsent " + consent); }

 private:
  std::shared_ptr<CallLog> log_;
};

class AnalyticsFake final : public AnalyticsService {
 public:
  explicit AnalyticsFake(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void Start(const std::string&, bool serviceLogging) override {
    // The words differ from the "true" and "false" of SetLogging, so checks on Start need
    // "logging" or "quiet".
    log_->calls.push_back(std::string("analytics.Start ") + (serviceLogging ? "logging" : "quiet"));
  }
  void LogEvent(const std::string& name) override { log_->calls.push_back("analytics.LogEvent " + name); }
  void SetLogging(bool on) override { log_->calls.push_back(std::string("analytics.SetLogging ") + (on ? "true" : "false")); }

 private:
  std::shared_ptr<CallLog> log_;
};

class AlertFake final : public NativeAlert {
 public:
  explicit AlertFake(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void Show(const std::string& title, const std::string& message, const std::string& positive,
            const std::string& negative) override {
    open_ = true;
    // The four texts are joined with bars into one entry, so Last("alert.Show") returns them
    // together.
    log_->calls.push_back("alert.Show " + title + "|" + message + "|" + positive + "|" + negative);
  }
  bool IsOpen() const override { return open_; }
  // The alert closes before the event goes out, so a handler sees IsOpen as false and may call
  // Show again; closing afterwards would undo that. Neither the label nor an open alert is
  // checked.
  void Press(const std::string& label) {
    open_ = false;
    buttonClicked.Invoke(label);
  }

 private:
  std::shared_ptr<CallLog> log_;
  bool open_ = false;
};

/// Every role served by a recording fake; the handles stay valid until the next Services::Reset.
struct AllFakes {
  // Must stay the first member: members are initialized in declaration order, and each fake below
  // copies this pointer.
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<EngineAdsFake> engineAds = std::make_shared<EngineAdsFake>(log);
  std::shared_ptr<SignatureAdsFake> signatureAds = std::make_shared<SignatureAdsFake>(log);
  std::shared_ptr<KeyAdsFake> keyAds = std::make_shared<KeyAdsFake>(log);
  std::shared_ptr<AnalyticsFake> analytics = std::make_shared<AnalyticsFake>(log);
  std::shared_ptr<AlertFake> alert = std::make_shared<AlertFake>(log);
  AllFakes() {
    // The casts name the interface that each fake serves, while the members keep the concrete
    // types so that tests can reach the flags and Press.
    Services::Use(std::static_pointer_cast<EngineAds>(engineAds));
    Services::Use(std::static_pointer_cast<SignatureAds>(signatureAds));
    Services::Use(std::static_pointer_cast<KeyAds>(keyAds));
    Services::Use(std::static_pointer_cast<AnalyticsService>(analytics));
    Services::Use(std::static_pointer_cast<NativeAlert>(alert));
  }
};

}  // namespace tv::fake
