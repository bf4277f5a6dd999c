// Fuzz target: the input as the prefs file. Opening it never crashes; when it opens (kept, or set aside with its
// readable values kept), saving and opening the saved file again give the same value for every key it names.
#include <unistd.h>

#include <cmath>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Prefs.h"

namespace {

namespace fs = std::filesystem;
using namespace tv;

// A folder in memory where one exists (saves sync the file), else the temporary folder.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string templ = (base / "torvaline-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(templ.data())) tv::fuzz::Fail("cannot make a temporary folder");
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return fs::path(templ);
  }();
  return folder;
}

// Every key the document names, in its sections or at its top level.
std::set<std::string> KeysOf(std::string_view text) {
  std::set<std::string> keys;
  std::string error;
  std::optional<nlohmann::json> j = JsonReader::Parse(text, "prefs", error);
  if (!j || !j->is_object()) return keys;
  for (const auto& [key, v] : j->items()) {
    keys.insert(key);
    if (v.is_object())
      for (const auto& [inner, _] : v.items()) keys.insert(inner);
  }
  return keys;
}

struct Value {
  bool has;
  int i;
  uint32_t f;  // the float's bits: -0 and 0 differ
  std::string s;
  bool operator==(const Value&) const = default;
};

Value Read(const std::string& key) {
  const float f = PlayerPrefs::GetFloat(key, -12345.5f);
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return {PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, INT_MIN + 7), bits,
          PlayerPrefs::GetString(key, "\x01unset")};
}

size_t FileCount() {
  std::error_code ec;
  size_t n = 0;
  for (auto it = fs::directory_iterator(Folder(), ec); !ec && it != fs::directory_iterator(); ++it) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  log.Clear();
  const fs::path file = Folder() / "prefs.json";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Folder(), ec)) fs::remove(e.path(), ec);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool opened = PlayerPrefs::Open(file);
  if (opened) {
    const std::set<std::string> keys = KeysOf(text);
    std::vector<Value> before;
    for (const std::string& k : keys) before.push_back(Read(k));
    PlayerPrefs::Save();
    fuzz::Check(PlayerPrefs::CurrentPath().empty() || fs::exists(file), "a save left no prefs file");
    if (!PlayerPrefs::CurrentPath().empty()) {
      const size_t files = FileCount();
      fuzz::Check(PlayerPrefs::Open(file), "the saved prefs file does not open");
      fuzz::Check(FileCount() == files, "the saved prefs file was found damaged");
      size_t i = 0;
      for (const std::string& k : keys)
        fuzz::Check(Read(k) == before[i++], "key \"" + k + "\" changed across a save and a reopen");
    }
  }
  PlayerPrefs::UseMemoryOnly();
  return 0;
}
