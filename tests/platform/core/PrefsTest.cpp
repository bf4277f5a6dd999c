/*
 * Exercises PlayerPrefs as a key-value store backed by a JSON file: saving and reopening, atomic
 * replacement, damaged or partly valid files, unusual paths and the default location. The store is
 * static, so tests move it between a file and memory-only mode with Open and UseMemoryOnly.
 * Changes stay in memory until Save or FlushIfDirty writes them, and Open loads what the file
 * holds. Log captures check that problems are reported as warnings.
 */
#include "platform/core/Prefs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace tv {
namespace {

// Each test gets its own folder and leaves the store memory-only.
class PrefsFile : public testing::Test {
 protected:
  // Process id and test name keep parallel runs and different tests apart. The "sub" folder is
  // deliberately not created here, so the first save has to make it.
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("tv-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    file_ = dir_ / "sub" / "prefs.json";
  }
  // The failure switch and the open path are static and would carry over into the next test, so
  // both are put back before the folder is deleted.
  void TearDown() override {
    PlayerPrefs::testFailBeforeRename = false;
    PlayerPrefs::UseMemoryOnly();
    fs::remove_all(dir_);
  }
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // caller opens the store.
  void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // A file that cannot be opened reads as empty text, so tests that care whether it exists check
  // that separately.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, file_;
};

TEST_F(PrefsFile, ValuesSurviveSaveAndReopenInTypedSections) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::CurrentPath(), file_);
  PlayerPrefs::SetInt("LEVEL", 14);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetString("name", "关卡 1");
  PlayerPrefs::FlushIfDirty();  // creates the missing folder
  ASSERT_TRUE(fs::exists(file_));
  EXPECT_NE(Read(file_).find("\"int\""), std::string::npos);

  // Dropping to memory-only forgets the loaded values. This proves that the values read after the
  // next Open come from the file and not from what was still in memory.
  PlayerPrefs::UseMemoryOnly();
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 14);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);  // exact round trip
  EXPECT_EQ(PlayerPrefs::GetString("name"), "关卡 1");
}

TEST(PlayerPrefs, KeyHoldsOneTypeAndWrongTypeReadsTheDefault) {
  PlayerPrefs::UseMemoryOnly();
  PlayerPrefs::SetInt("k", 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  // Writing under an existing key replaces its type as well as its value. The int 3 is gone, so
  // GetInt now returns the caller's default; nothing is converted between types.
  PlayerPrefs::SetString("k", "s");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "s");
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.f);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
}

TEST(PlayerPrefs, HasDeleteAndDeleteAll) {
  PlayerPrefs::UseMemoryOnly();
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.f);
  PlayerPrefs::SetString("c", "3");
  EXPECT_TRUE(PlayerPrefs::HasKey("a") && PlayerPrefs::HasKey("b") && PlayerPrefs::HasKey("c"));
  PlayerPrefs::DeleteKey("b");
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("c"));
}

TEST_F(PrefsFile, DeleteAllReachesTheFileOnNextFlush) {
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("LEVEL", 5);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  // Deleting has to count as a change, otherwise this flush would write nothing and the saved
  // LEVEL of 5 would come back on reopening.
  PlayerPrefs::FlushIfDirty();
  PlayerPrefs::Open(file_);
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
}

TEST_F(PrefsFile, InterruptedWriteKeepsTheOldFileWholeAndTheLeftoverIsCleaned) {
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("LEVEL", 1);
  PlayerPrefs::Save();
  const std::string before = Read(file_);

  // Makes the write stop once the temporary file exists but before it is renamed over the real
  // one, as if the process had died at that point.
  PlayerPrefs::testFailBeforeRename = true;
  PlayerPrefs::SetInt("LEVEL", 2);
  {
    // Keeps whatever the failed flush logs out of the test output.
    LogCapture quiet;
    PlayerPrefs::FlushIfDirty();
  }
  PlayerPrefs::testFailBeforeRename = false;
  EXPECT_EQ(Read(file_), before);
  const fs::path tmp = file_.string() + ".tmp";
  EXPECT_TRUE(fs::exists(tmp));

  // The next run: the complete old file wins, the leftover goes.
  LogCapture log;
  // Reopening discards the unsaved 2 held in memory and reads 1 from the old file. An ordinary
  // leftover gives no warning, since no saved data was lost.
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 1);
  EXPECT_FALSE(fs::exists(tmp));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A file that cannot be used at all: its label, its content, and a part of the warning expected
// for it. The label becomes part of the gtest name, so it must be unique and made of letters,
// digits or underscores.
struct DamagedCase {
  const char* what;
  const char* text;
  const char* reason;
  // Makes gtest print the label in its output instead of the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const DamagedCase& c) { return os << c.what; }
};

// Adds only the parameter. PrefsFile already derives from testing::Test, so the interface class is
// used here and not TestWithParam, which would bring in a second Test base.
class PrefsDamaged : public PrefsFile, public testing::WithParamInterface<DamagedCase> {};

TEST_P(PrefsDamaged, IsSetAsideWithAWarningAndTheStoreStartsEmpty) {
  Write(file_, GetParam().text);
  LogCapture log;
  // False means nothing could be loaded. A file with some usable values gives true instead, even
  // though it too is copied aside.
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
  const fs::path aside = file_.string() + ".damaged";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(Read(aside), GetParam().text);
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, file_.string()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().reason));

  // Writing goes on to the usual path.
  PlayerPrefs::SetInt("LEVEL", 4);
  PlayerPrefs::FlushIfDirty();
  EXPECT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 4);
}

// The first text lacks its closing braces, the third is valid JSON but not an object, and 1e400 is
// beyond the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsDamaged,
    testing::Values(DamagedCase{"Truncated", "{\"int\": {\"LEVEL\": 3", "not JSON"},
                    DamagedCase{"Empty", "", "not JSON"},
                    DamagedCase{"Array", "[1, 2]", "top level"},
                    DamagedCase{"NumberBeyondDouble", "{\"int\": {\"LEVEL\": 1e400}}", "/int/LEVEL: number out of range"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrefsFile, SecondDamagedFileDoesNotOverwriteTheFirst) {
  Write(file_, "garbage 1");
  LogCapture log;
  PlayerPrefs::Open(file_);
  Write(file_, "garbage 2");
  PlayerPrefs::Open(file_);
  // The second file gets a numbered name because the first copy is still there, so neither set of
  // lost values replaces the other.
  EXPECT_EQ(Read(file_.string() + ".damaged"), "garbage 1");
  EXPECT_EQ(Read(file_.string() + ".damaged-1"), "garbage 2");
}

TEST_F(PrefsFile, WrongTypedValuesAreDroppedAndTheRestIsKept) {
  // Valid and invalid entries share each section, so the check is per value. 1.5 has a fraction
  // and 99999999999 exceeds the 32-bit limit of 2147483647, so neither is an int, while true is
  // not accepted as a float.
  Write(file_, R"({"int": {"LEVEL": 7, "bad": "x", "frac": 1.5, "huge": 99999999999},
                   "float": {"volume": 0.5, "whole": 2, "off": true},
                   "string": {"name": "n", "num": 3}, "extra": {}})");
  LogCapture log;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.f);  // an integer is a valid float
  EXPECT_EQ(PlayerPrefs::GetString("name"), "n");
  for (const char* key : {"bad", "frac", "huge", "off", "num"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
  }
  EXPECT_TRUE(log.Contains("extra"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one line names everything that was left out";
  EXPECT_TRUE(fs::exists(file_.string() + ".damaged")) << "the values left out are kept in the copy";
}

TEST_F(PrefsFile, UnwritableLocationWarnsOnceAndKeepsValuesInMemory) {
  // A regular file stands where a folder is needed, so the path cannot be created whatever the
  // user's permissions are.
  Write(dir_ / "blocker", "a file where the folder should be");
  PlayerPrefs::Open(dir_ / "blocker" / "prefs.json");
  // Starts after Open, so only warnings from saving are counted. The second flush must not repeat
  // the first one's warning.
  LogCapture log;
  PlayerPrefs::SetInt("LEVEL", 3);
  PlayerPrefs::FlushIfDirty();
  PlayerPrefs::FlushIfDirty();
  EXPECT_EQ(log.Count(LogLevel::Warning, "not saved"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 3);
}

TEST(PlayerPrefs, DefaultPathFollowsEnvironmentOverrides) {
  // The one-character marker stands for a variable that was not set, which keeps that case apart
  // from one set to empty text. The restore step unsets such a variable again.
  auto save = [](const char* n) { const char* v = std::getenv(n); return v ? std::string(v) : std::string("\x01"); };
  const std::string oldPrefs = save("TORVALINE_PREFS"), oldXdg = save("XDG_DATA_HOME"), oldHome = save("HOME");
  auto restore = [](const char* n, const std::string& v) { v == "\x01" ? ::unsetenv(n) : ::setenv(n, v.c_str(), 1); };

  ::setenv("HOME", "/home/p", 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("TORVALINE_PREFS");
  EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/home/p/.local/share/torvaline/prefs.json"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative XDG_DATA_HOME is passed over and the path under HOME is used, as the XDG rules ask.
  EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/home/p/.local/share/torvaline/prefs.json"));
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/data/torvaline/prefs.json"));
  ::setenv("TORVALINE_PREFS", "/tmp/x.json", 1);
  // This variable names the whole file, not a folder, and wins over the other two, which are still
  // set.
  EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/tmp/x.json"));

  // The environment belongs to the whole process. The checks above are EXPECT and not ASSERT, so a
  // failure still reaches these lines.
  restore("TORVALINE_PREFS", oldPrefs);
  restore("XDG_DATA_HOME", oldXdg);
  restore("HOME", oldHome);
}

const fs::path kFixtures = fs::path(TORVALINE_TEST_FIXTURES) / "bad-input" / "prefs";

// A missing fixture also gives empty text, which Open reports as damaged, so a wrong name fails
// the test instead of passing unnoticed.
std::string Fixture(const std::string& name) {
  std::ifstream in(kFixtures / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PrefsFile, AFileNotWhollyInTheStoredFormKeepsEveryValidValueAndACopyOfItself) {
  // Each row names a fixture, the ints that must survive, and pieces of text the single warning
  // must contain.
  struct Case {
    const char* file;
    std::vector<std::pair<const char*, int>> ints;  // kept
    std::vector<const char*> lost;                  // named in the warning, kept only in the copy
  } cases[] = {
      {"flat.json", {{"LEVEL", 21}}, {"\"LEVEL\" (outside the sections; kept as an int)"}},
      {"unknown-section.json", {{"LEVEL", 21}}, {"unknown section \"bool\""}},
      {"wrong-type.json", {{"LEVEL", 21}}, {"int \"COINS\" (not a 32-bit integer)"}},
      {"out-of-range.json", {{"PLAYER_COLOR", 2}}, {"int \"LEVEL\"", "float \"volume\""}},
      {"section-not-object.json", {}, {"section \"int\" (not an object)"}},
  };
  for (const auto& c : cases) {
    // Clears the copy left by the previous row; otherwise the next one would be stored under a
    // numbered name and the checks on ".damaged" would read the wrong file.
    fs::remove_all(dir_);
    const std::string original = Fixture(c.file);
    Write(file_, original);
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(file_)) << c.file;
    // The default of -1 differs from each expected value, so a lost key cannot pass as a kept one.
    for (const auto& [key, value] : c.ints) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << c.file << " " << key;
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << c.file;
    for (const char* what : c.lost) EXPECT_TRUE(log.Contains(LogLevel::Warning, what)) << c.file << ": " << what;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file_.string() + ".damaged")) << c.file;
    EXPECT_EQ(Read(file_.string() + ".damaged"), original) << c.file;

    // The next save rewrites the file in the stored form; the copy stays, and the file now reads cleanly.
    PlayerPrefs::SetInt("SAVED", 1);
    PlayerPrefs::Save();
    // Leaves only the messages of the second Open to be counted, which must include no warning now
    // that the file is in the stored form.
    log.Clear();
    EXPECT_TRUE(PlayerPrefs::Open(file_)) << c.file;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.file;
    for (const auto& [key, value] : c.ints) EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value) << c.file << " " << key;
    EXPECT_EQ(Read(file_.string() + ".damaged"), original) << c.file;
  }
  // The flat form's other values keep the type they were written in.
  fs::remove_all(dir_);
  Write(file_, Fixture("flat.json"));
  LogCapture quiet;
  PlayerPrefs::Open(file_);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "n");
}

TEST_F(PrefsFile, OnlyARegularFileOrALinkToOneBacksTheStore) {
  fs::create_directories(dir_);
  const fs::path fifo = dir_ / "fifo.json", folder = dir_ / "folder.json";
  // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never ends. The kind
  // of file therefore has to be checked before anything is opened, or this test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder);
  struct Case {
    fs::path path;
    const char* kind;
  } cases[] = {{fifo, "is a FIFO"}, {folder, "is a folder"}, {"/dev/zero", "is a device"}};
  for (const auto& c : cases) {
    EXPECT_NE(PlayerPrefs::CheckPath(c.path).find(c.kind), std::string::npos) << c.path;
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(c.path)) << c.path;  // returns at once: nothing is read from it
    EXPECT_EQ(log.Count(LogLevel::Warning, c.kind), 1) << c.path;
    EXPECT_EQ(PlayerPrefs::CurrentPath(), fs::path()) << c.path << ": memory only";
    PlayerPrefs::SetInt("LEVEL", 5);
    // With no file behind the store, saving must do nothing to the refused path and must not lose
    // the value. The checks after the loop confirm that the FIFO and the folder were left as they
    // were.
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 5) << c.path;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(PrefsFile, ALinkIsSavedThroughToItsTargetAtomically) {
  const fs::path real = dir_ / "real" / "prefs.json", link = dir_ / "link.json";
  Write(real, R"({"int": {"LEVEL": 9}})");
  // The target is relative to the link's own folder, not to the working directory, so the store
  // has to resolve it from there.
  fs::create_symlink(fs::relative(real, dir_), link);
  ASSERT_TRUE(PlayerPrefs::Open(link));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 9);
  PlayerPrefs::SetInt("LEVEL", 10);
  // Renaming a temporary file over the link's own path would replace the link with a regular file
  // and leave the real one stale. The rename must happen at the target.
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::is_symlink(link)) << "the link is kept";
  EXPECT_NE(Read(real).find("10"), std::string::npos) << "the real file is updated";
  EXPECT_FALSE(fs::exists(link.string() + ".tmp"));
  EXPECT_FALSE(fs::exists(real.string() + ".tmp"));
  ASSERT_TRUE(PlayerPrefs::Open(link));
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 10);
}

TEST_F(PrefsFile, AnOversizedFileIsSetAsideUnread) {
  Write(file_, R"({"int": {"LEVEL": 9}})");
  // Grows the file to one byte over the limit while its start still holds a plausible LEVEL. The
  // warning speaks of size and not of JSON, so the limit is checked before the content is parsed.
  fs::resize_file(file_, PlayerPrefs::kMaxFileBytes + 1);
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "larger than 16 MiB"));
  // The full size shows that the file was set aside whole and not cut down to the limit.
  EXPECT_EQ(fs::file_size(file_.string() + ".damaged"), PlayerPrefs::kMaxFileBytes + 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("LEVEL"));
}

}  // namespace
}  // namespace tv
