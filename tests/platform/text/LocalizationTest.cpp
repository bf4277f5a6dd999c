/*
 * Checks key lookup, language switching and keyed labels against small tables written to a
 * temporary folder, then compares the shipped tables with each other. The fixture starts an engine
 * whose assets root is that folder, and puts the former root back at the end. The current language
 * and the assets root are shared by the whole process, so each fixture test starts from a new
 * engine. The last test uses no fixture and therefore reads the real assets.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

// Its own small tables, so the cases do not depend on the game's texts.
class LocalizationFixture : public ::testing::Test {
 protected:
  // The old root is saved before the engine replaces it, and the tables are on disk before the
  // engine starts.
  LocalizationFixture() : previous(Assets::Root()) {
    Write("en.json", R"({"HELLO": "Hello", "ONLY_EN": "English only", "BAD": 3})");
    Write("zh.json", R"({"HELLO": "你好"})");
    Write("xx.json", R"(["not", "a", "table"])");
    engine.emplace(EngineConfig{.assets = dir});
  }
  ~LocalizationFixture() override {
    // The engine ends first, while its folder still exists. Removal takes an error code, so a
    // failed delete does not throw out of the destructor.
    engine.reset();
    Assets::SetRoot(previous);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Write(const char* name, const char* text) {
    fs::create_directories(dir / "lang");
    // The temporary stream closes at the end of the statement, so the table is fully written when
    // Write returns.
    std::ofstream(dir / "lang" / name) << text;
  }
  fs::path previous;
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tv_lang_" + std::to_string(::getpid()));
  std::optional<Engine> engine;
};

TEST_F(LocalizationFixture, LooksKeysUpWithEnglishThenTheKeyAsFallback) {
  struct Case {
    const char* language;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"EN", "HELLO", "Hello"},
      {"zh", "HELLO", "你好"},
      {"ZH", "ONLY_EN", "English only"},
      {"zh", "MISSING", "MISSING"},
      {"en", "BAD", "BAD"},  // a value that is not a text is skipped
  };
  // Opened before the first lookup, to catch the messages counted below.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "/" + c.key);
    ASSERT_TRUE(Localization::SetLanguage(c.language));
    EXPECT_EQ(Localization::Get(c.key), c.expected);
  }
  EXPECT_EQ(Localization::Get("MISSING"), "MISSING");
  EXPECT_EQ(log.Count(LogLevel::Warning, "'MISSING'"), 1);  // warned once
  // Logged once, although the cases switch to Chinese and back to English.
  EXPECT_EQ(log.Count(LogLevel::Error, "lang/en.json: /BAD"), 1);
}

TEST_F(LocalizationFixture, SwitchingRaisesOnceAndABadLanguageKeepsTheCurrentOne) {
  std::vector<std::string> raised;
  Subscription sub = Localization::onLanguageChanged().Subscribe([&](const std::string& c) { raised.push_back(c); });
  EXPECT_EQ(Localization::language(), "EN");
  EXPECT_TRUE(Localization::SetLanguage("zh"));
  EXPECT_TRUE(Localization::SetLanguage("ZH"));  // already: no event
  LogCapture log;
  // There is no table for "fr", and the one for "xx" is an array instead of an object.
  for (const char* bad : {"fr", "xx", "../en", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Localization::SetLanguage(bad));
  }
  EXPECT_EQ(Localization::language(), "ZH");
  // One event in all, with the code in upper case: neither the repeat nor the refused languages
  // raise any.
  EXPECT_EQ(raised, std::vector<std::string>{"ZH"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "lang/xx.json"));
}

TEST_F(LocalizationFixture, KeyedTextFollowsTheLanguageWhileEnabled) {
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  text->SetKey("HELLO");
  EXPECT_EQ(text->text, "Hello");
  Localization::SetLanguage("zh");
  EXPECT_EQ(text->text, "你好");
  text->SetEnabled(false);
  Localization::SetLanguage("en");
  // A disabled label misses the switch and catches up when it is enabled again.
  EXPECT_EQ(text->text, "你好");
  text->SetEnabled(true);
  EXPECT_EQ(text->text, "Hello");
  auto* plain = GameObject::Create("Plain")->AddComponent<Text>();
  plain->text = "as set";
  Localization::SetLanguage("zh");
  EXPECT_EQ(plain->text, "as set");
}

TEST(ShippedLanguageTables, EveryLanguageHasTheSameKeysAsEnglish) {
  // Gives an empty set when the file does not load or is not an object.
  auto keys = [](const char* file) {
    auto j = Assets::LoadJson(file);
    std::set<std::string> out;
    if (j && j->is_object())
      for (auto it = j->begin(); it != j->end(); ++it) {
        EXPECT_TRUE(it->is_string()) << file << ": " << it.key();
        out.insert(it.key());
      }
    return out;
  };
  const auto en = keys("lang/en.json");
  // Guards the comparison below: if no table loaded, empty sets would all match.
  EXPECT_TRUE(en.count("UNLOCKED_A") && en.count("MORE_STARS_IN") && en.count("FIRST"));
  for (const auto& entry : fs::directory_iterator(Assets::Root() / "lang")) {
    SCOPED_TRACE(entry.path().filename().string());
    // Compares whole sets, so a surplus key fails just as a missing one does.
    EXPECT_EQ(keys(("lang/" + entry.path().filename().string()).c_str()), en);
  }
}

}  // namespace
}  // namespace tv::testing
