/*
 * Checks which analytics events leave the program, how they are kept on disk, and that log
 * messages carry no setting that must stay private. Most tests set the consent flags first, act,
 * and then compare two records: the list of calls made on the fake services and the captured log
 * text. Run-wide state is static, so ResetRun comes before each new consent case. The file tests
 * work in a temporary directory, because the events file follows the location of the preferences.
 */
#include "services/AnalyticsIntegration.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/LocalServices.h"
#include "platform/core/Assets.h"
#include "services/InterstitialIntegration.h"
#include "services/NotificationIntegration.h"
#include "services/ServicesConfig.h"
#include "ServicesTestSupport.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

using AnalyticsTest = test::ServicesFixture;

TEST_F(AnalyticsTest, EventsReachTheServiceOnlyWithConsentAndStartedAppOncePerRun) {
  struct Case {
    int agreed, optOut;
    // With consent the two are the early event and one "Started App"; the second Init adds
    // nothing.
    int sent;  // events the service receives for two Init calls and one event
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 2}};
  for (const Case& c : cases) {
    // The trace packs both flags into one number: 10 is agreed without opt-out, 11 is agreed with
    // opt-out.
    SCOPED_TRACE(c.agreed * 10 + c.optOut);
    AnalyticsIntegration::ResetRun();
    fakes->log->calls.clear();
    Consent(c.agreed, c.optOut);
    LogCapture log;
    AnalyticsIntegration::LogEvent("Start Level EASYMODE:False");  // before any Init, passed on all the same
    AnalyticsIntegration::Init();
    AnalyticsIntegration::Init();
    // The log line appears in all three cases, even where the service gets nothing: consent gates
    // the sending, not the logging.
    EXPECT_TRUE(log.Contains("LOG EVENT: Start Level EASYMODE:False"));
    EXPECT_EQ(AnalyticsIntegration::sentThisRun, c.sent);
    EXPECT_EQ(fakes->log->Count("analytics.Start quiet"), c.sent ? 1 : 0);
    EXPECT_EQ(fakes->log->Count("analytics.LogEvent Started App"), c.sent ? 1 : 0);
    EXPECT_EQ(log.Count("LOG EVENT: Started App"), c.sent ? 1 : 0);
  }
  // Consent given later: the first Init after it starts the service.
  AnalyticsIntegration::ResetRun();
  Consent(0, 0);
  // This Init runs without consent and must not use up the run's one start, or the Init after
  // consent would do nothing.
  AnalyticsIntegration::Init();
  Consent(1, 0);
  AnalyticsIntegration::Init();
  EXPECT_TRUE(AnalyticsIntegration::_inited);
}

TEST_F(AnalyticsTest, TheEventsFileHoldsOneFlushedJsonLinePerEventBesideThePrefsAndIsCapped) {
  test::TempAssets dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.root() / "prefs.json"));
  FileAnalytics events;
  // The quotes and the line break in the name must be escaped; a raw line break would split the
  // event over two lines and the getline loop below would fail to parse it.
  events.LogEvent("Completed \"0_3\"\n");
  events.LogEvent("Started App");
  const std::filesystem::path file = dir.root() / "analytics.jsonl";
  EXPECT_EQ(FileAnalytics::FilePath(), file);
  {
    std::ifstream in(file);  // readable while the writer lives: every line is flushed
    std::string line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
      const nlohmann::json j = nlohmann::json::parse(line);
      names.push_back(j.at("event").get<std::string>());
      EXPECT_GT(j.at("time").get<long long>(), 1'600'000'000);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Completed \"0_3\"\n", "Started App"}));
  }
  // Past 1 MiB the file moves aside (replacing an older one) and a new one begins.
  const std::string name(200, 'x');
  const size_t perLine = FileAnalytics::Line(name, 0).size();
  // Writes one line more than is needed to pass the cap, so the file is moved aside once. The old
  // file may exceed the cap by at most one line, while the new one holds just the last few.
  for (size_t written = 0; written <= FileAnalytics::kMaxBytes + perLine; written += perLine) events.LogEvent(name);
  EXPECT_TRUE(std::filesystem::exists(dir.root() / "analytics.jsonl.1"));
  EXPECT_LE(std::filesystem::file_size(dir.root() / "analytics.jsonl.1"), FileAnalytics::kMaxBytes + perLine);
  EXPECT_LT(std::filesystem::file_size(file), FileAnalytics::kMaxBytes);
  // Memory-only prefs: no file anywhere.
  PlayerPrefs::UseMemoryOnly();
  EXPECT_TRUE(FileAnalytics::FilePath().empty());
  // The same writer must also cope with the path having become empty since its last event.
  events.LogEvent("Started App");
}

TEST_F(AnalyticsTest, AnIllFormedSettingIsRefusedByNameWithoutItsValue) {
  const nlohmann::json good = *Assets::LoadJson(ServicesConfig::kFile);
  struct Case {
    // The pointer does double duty: it selects the setting to spoil and is the text that the error
    // must contain.
    const char* pointer;
    const char* value;
    bool ads, analytics;
  } cases[] = {
      {"/accounts/maker/signatureAppId", "ABCDEF0123456789abcdef01", false, true},  // upper case
      {"/accounts/partner/engineGameId", "12345678", false, true},
      {"/accounts/maker/sdkKey", "short-secret-key", false, true},
      {"/analyticsKey", "lowercase-secret-key", true, false},
  };
  {
    LogCapture log;
    const ServicesConfig shipped = ServicesConfig::Parse(good, "assets/config/services.json");
    EXPECT_TRUE(shipped.adsValid && shipped.analyticsValid);
    EXPECT_EQ(shipped.privacyPages.size(), 7u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // Each case starts from a fresh copy of the good settings, so exactly one value is wrong and
    // exactly one error is expected. A bad ad setting leaves analytics valid, and the other way
    // round.
    nlohmann::json j = good;
    j[nlohmann::json::json_pointer(c.pointer)] = c.value;
    LogCapture log;
    const ServicesConfig config = ServicesConfig::Parse(j, "assets/config/services.json");
    EXPECT_EQ(config.adsValid, c.ads);
    EXPECT_EQ(config.analyticsValid, c.analytics);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(std::string("assets/config/services.json: ") + c.pointer));
    EXPECT_FALSE(log.Contains(c.value));
  }
  nlohmann::json j = good;
  // A page with a plain http address is dropped from the map, so a lookup by its name finds
  // nothing.
  j["privacyPages"]["OnButtonLinks"] = "http://torvaline.example/privacy";
  EXPECT_EQ(ServicesConfig::Parse(j, "f").privacyPages.count("OnButtonLinks"), 0u);
}

TEST_F(AnalyticsTest, NoSecretOfTheSettingsReachesTheLog) {
  const ServicesConfig& config = ServicesConfig::Get();
  Consent(1, 0);
  LogCapture log;
  AnalyticsIntegration::Init();
  GameObject::Create("Ads")->AddComponent<InterstitialIntegration>();
  engine.Step();
  // Asserted first, because finding no secret in the log means little unless the ad setup really
  // ran and wrote to it.
  ASSERT_TRUE(log.Contains("ADS inited"));
  // A random draw picks one of the two account sets, and it is not scripted here, so the values of
  // both are looked for.
  for (const AdAccountSet* set : {&config.maker, &config.partner})
    for (const std::string* secret : {&set->signatureAppId, &set->signatureAppSig, &set->engineGameId, &set->sdkKey})
      EXPECT_FALSE(log.Contains(*secret));
  EXPECT_FALSE(log.Contains(config.analyticsKey));
}

TEST_F(AnalyticsTest, ANoticeLogsTitleAndTextWithoutAWindowToShowIt) {
  LogCapture log;
  NotificationIntegration::ShowNotification("Title", "Body", "Okey!");
  EXPECT_TRUE(log.Contains("SHOW NOTIFICATION Title |Body"));
  EXPECT_FALSE(log.Contains("Okey!"));
}

}  // namespace
}  // namespace tv
