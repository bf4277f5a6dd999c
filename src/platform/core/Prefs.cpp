#include "platform/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tv {
namespace {

template <class T>
using Section = std::map<std::string, T, std::less<>>;

struct PrefsState {
  Section<int> ints;
  Section<float> floats;
  Section<std::string> strings;
  fs::path file;  // empty: memory only
  bool dirty = false;
  bool writeFailureLogged = false;  // quiet until a write succeeds again
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

template <class T>
bool Erase(Section<T>& section, std::string_view key) {
  auto it = section.find(key);
  if (it == section.end()) return false;
  section.erase(it);
  return true;
}

// Stores `value` under `key` in `section` and removes the key from the other sections.
template <class T, class V>
void Set(Section<T>& section, std::string_view key, V&& value) {
  PrefsState& s = State();
  bool changed = false;
  if constexpr (!std::is_same_v<T, int>) changed |= Erase(s.ints, key);
  if constexpr (!std::is_same_v<T, float>) changed |= Erase(s.floats, key);
  if constexpr (!std::is_same_v<T, std::string>) changed |= Erase(s.strings, key);
  auto it = section.find(key);
  if (it == section.end()) {
    section.emplace(std::string(key), std::forward<V>(value));
    changed = true;
  } else if (!(it->second == value)) {
    it->second = std::forward<V>(value);
    changed = true;
  }
  s.dirty |= changed;
}

template <class T>
T Get(const Section<T>& section, std::string_view key, T defaultValue) {
  auto it = section.find(key);
  return it == section.end() ? defaultValue : it->second;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path p = file;
  p += std::string(suffix);
  return p;
}

std::string Quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// Renames a damaged file out of the way so that the next write cannot destroy what the player may want back.
void SetAside(const fs::path& file, const std::string& reason) {
  std::error_code ec;
  fs::path target = WithSuffix(file, ".damaged");
  for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = WithSuffix(file, ".damaged-" + std::to_string(n));
  fs::rename(file, target, ec);
  if (ec) {
    Debug::LogWarning("Prefs file " + Quoted(file) + " is damaged (" + reason + ") and could not be set aside (" +
                      ec.message() + "); starting on defaults");
  } else {
    Debug::LogWarning("Prefs file " + Quoted(file) + " is damaged (" + reason + "); set aside as " + Quoted(target) +
                      ", starting on defaults");
  }
}

void DropValue(const fs::path& file, std::string_view section, const std::string& key, std::string_view why) {
  Debug::LogWarning("Prefs file " + Quoted(file) + ": dropped " + std::string(section) + " value \"" + key + "\" (" +
                    std::string(why) + ")");
}

// Fills the state from a parsed document. Returns the reason when the document does not have the store's shape.
std::string Load(const json& root, const fs::path& file) {
  if (!root.is_object()) return "the top level is not an object";
  for (const char* name : {"int", "float", "string"}) {
    auto it = root.find(name);
    if (it != root.end() && !it->is_object()) return std::string("section \"") + name + "\" is not an object";
  }
  for (const auto& [name, value] : root.items()) {
    if (name != "int" && name != "float" && name != "string") {
      Debug::LogWarning("Prefs file " + Quoted(file) + ": ignored unknown section \"" + name + "\"");
    }
  }
  PrefsState& s = State();
  // A key belongs to one section; a repeat in a later section is dropped (sections read in a fixed order).
  auto taken = [&](const std::string& key) {
    return s.ints.count(key) || s.floats.count(key) || s.strings.count(key);
  };
  if (auto it = root.find("int"); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      const bool fits = v.is_number_integer() && (v.is_number_unsigned() ? v.get<uint64_t>() <= INT_MAX
                                                                           : v.get<int64_t>() >= INT_MIN &&
                                                                                 v.get<int64_t>() <= INT_MAX);
      if (!fits) DropValue(file, "int", key, "not a 32-bit integer");
      else if (taken(key)) DropValue(file, "int", key, "key already holds a value");
      else s.ints.emplace(key, static_cast<int>(v.get<int64_t>()));
    }
  }
  if (auto it = root.find("float"); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      const float f = v.is_number() ? static_cast<float>(v.get<double>()) : NAN;
      if (!std::isfinite(f)) DropValue(file, "float", key, "not a finite number");
      else if (taken(key)) DropValue(file, "float", key, "key already holds a value");
      else s.floats.emplace(key, f);
    }
  }
  if (auto it = root.find("string"); it != root.end()) {
    for (const auto& [key, v] : it->items()) {
      if (!v.is_string()) DropValue(file, "string", key, "not a string");
      else if (taken(key)) DropValue(file, "string", key, "key already holds a value");
      else s.strings.emplace(key, v.get<std::string>());
    }
  }
  return {};
}

std::string Serialize() {
  const PrefsState& s = State();
  json root = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
  for (const auto& [k, v] : s.ints) root["int"][k] = v;
  for (const auto& [k, v] : s.floats) root["float"][k] = static_cast<double>(v);  // 17 digits: exact round trip
  for (const auto& [k, v] : s.strings) root["string"][k] = v;
  // Invalid UTF-8 in a stored string is replaced rather than failing the whole write.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Writes `text` to `file` atomically. Returns an empty string on success, else what went wrong.
std::string ReplaceFile(const fs::path& file, const std::string& text) {
  std::error_code ec;
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return "cannot create folder " + Quoted(folder) + ": " + ec.message();
  }
  const fs::path tmp = WithSuffix(file, ".tmp");
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + Quoted(tmp) + ": " + std::strerror(errno);
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int err = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    fs::remove(tmp, ec);
    return "cannot write " + Quoted(tmp) + ": " + std::strerror(written ? errno : err);
  }
  if (PlayerPrefs::testFailBeforeRename) return "interrupted before the rename (test hook)";
  fs::rename(tmp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return "cannot replace " + Quoted(file) + ": " + ec.message();
  }
  // Makes the rename itself durable; best effort, the data is already safe in one of the two names.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void ClearValues() {
  PrefsState& s = State();
  s.ints.clear();
  s.floats.clear();
  s.strings.clear();
  s.dirty = false;
  s.writeFailureLogged = false;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get(State().ints, key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Get(State().floats, key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto& strings = State().strings;
  auto it = strings.find(key);
  return it == strings.end() ? std::string(defaultValue) : it->second;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(State().ints, key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("PlayerPrefs.SetFloat(\"" + std::string(key) + "\"): refused a value that is not finite");
    return;
  }
  Set(State().floats, key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(State().strings, key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  const PrefsState& s = State();
  return s.ints.find(key) != s.ints.end() || s.floats.find(key) != s.floats.end() ||
         s.strings.find(key) != s.strings.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsState& s = State();
  const bool removed = Erase(s.ints, key) | Erase(s.floats, key) | Erase(s.strings, key);
  s.dirty |= removed;
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = State();
  const bool hadAny = !s.ints.empty() || !s.floats.empty() || !s.strings.empty();
  s.ints.clear();
  s.floats.clear();
  s.strings.clear();
  s.dirty |= hadAny;
}

void PlayerPrefs::Save() {
  PrefsState& s = State();
  if (s.file.empty()) {
    s.dirty = false;
    return;
  }
  std::string problem;
  try {
    problem = ReplaceFile(s.file, Serialize());
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) {
    s.dirty = false;
    s.writeFailureLogged = false;
  } else if (!s.writeFailureLogged) {
    s.writeFailureLogged = true;
    Debug::LogWarning("Prefs file " + Quoted(s.file) + " not saved: " + problem);
  }
}

void PlayerPrefs::FlushIfDirty() {
  if (State().dirty) Save();
}

bool PlayerPrefs::Open(const fs::path& file) {
  PrefsState& s = State();
  ClearValues();
  s.file = file;
  std::error_code ec;
  // A temporary file is only ever complete-but-unrenamed or partial; the real file is the last good state.
  if (const fs::path tmp = WithSuffix(file, ".tmp"); fs::exists(tmp, ec)) {
    fs::remove(tmp, ec);
    Debug::Log("Prefs: removed " + Quoted(tmp) + " left by an interrupted write");
  }
  if (!fs::exists(file, ec)) return true;
  try {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      SetAside(file, "cannot be read");
      return false;
    }
    const json root = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    std::string problem = root.is_discarded() ? "not JSON" : Load(root, file);
    if (problem.empty()) return true;
    ClearValues();
    SetAside(file, problem);
  } catch (const std::exception& e) {
    ClearValues();
    SetAside(file, e.what());
  }
  return false;
}

void PlayerPrefs::UseMemoryOnly() {
  ClearValues();
  State().file.clear();
}

fs::path PlayerPrefs::DefaultPath() {
  auto env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  if (std::string p = env("TORVALINE_PREFS"); !p.empty()) return p;
  // The XDG rules ignore a relative data folder.
  if (fs::path xdg = env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "torvaline" / "prefs.json";
  if (std::string home = env("HOME"); !home.empty()) return fs::path(home) / ".local" / "share" / "torvaline" / "prefs.json";
  return "torvaline-prefs.json";
}

fs::path PlayerPrefs::CurrentPath() { return State().file; }

}  // namespace tv
