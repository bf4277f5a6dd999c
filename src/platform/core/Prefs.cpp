#include "platform/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <vector>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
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
  fs::path file;    // as given; empty: memory only
  fs::path target;  // the file itself: `file` with its symbolic links followed, so that saving keeps them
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

// Names `file` + ".damaged", or ".damaged-N" for the first N not taken.
fs::path FreeDamagedName(const fs::path& file) {
  std::error_code ec;
  fs::path target = WithSuffix(file, ".damaged");
  for (int n = 1; fs::symlink_status(target, ec).type() != fs::file_type::not_found && n < 1000; ++n)
    target = WithSuffix(file, ".damaged-" + std::to_string(n));
  return target;
}

// Renames a damaged file out of the way so that the next write cannot destroy what the player may want back.
void SetAside(const fs::path& file, const std::string& reason) {
  std::error_code ec;
  const fs::path target = FreeDamagedName(file);
  fs::rename(file, target, ec);
  if (ec) {
    Debug::LogWarning("Prefs file " + Quoted(file) + " is damaged (" + reason + ") and could not be set aside (" +
                      ec.message() + "); starting on defaults");
  } else {
    Debug::LogWarning("Prefs file " + Quoted(file) + " is damaged (" + reason + "); set aside as " + Quoted(target) +
                      ", starting on defaults");
  }
}

bool WriteAll(int fd, const std::string& text);

// Keeps a copy of the file's bytes as they were read, beside it, before the next save rewrites the file without
// the values that could not be read. Returns the copy's name, or empty when it could not be made.
fs::path CopyAside(const fs::path& file, const std::string& text) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const fs::path target = FreeDamagedName(file);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // taken meanwhile: look again
      return {};
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && ok) return target;
    std::error_code ec;
    fs::remove(target, ec);
    return {};
  }
  return {};
}

// What a file held that the store could not take, for the one line that reports it.
struct Unread {
  std::vector<std::string> items;
  void Add(std::string what) { items.push_back(std::move(what)); }
  std::string Text() const {
    constexpr size_t kShown = 6;
    std::string text;
    for (size_t i = 0; i < items.size() && i < kShown; ++i) text += (i ? ", " : "") + items[i];
    if (items.size() > kShown) text += " and " + std::to_string(items.size() - kShown) + " more";
    return text;
  }
};

std::optional<int> AsInt(const json& v) {
  return v.is_number_integer() ? JsonReader::Integer<int>(v) : std::nullopt;
}
std::optional<float> AsFloat(const json& v) { return JsonReader::Float(v); }

// Fills the state from a parsed document and lists in `unread` every entry it could not take. Returns the reason
// when nothing of the document can be the store (the top level is not an object).
std::string Load(const json& root, Unread& unread) {
  if (!root.is_object()) return "the top level is not an object";
  PrefsState& s = State();
  // A key belongs to one section; a repeat in a later section is left out (sections read in a fixed order).
  auto taken = [&](const std::string& key) {
    return s.ints.count(key) || s.floats.count(key) || s.strings.count(key);
  };
  auto section = [&](const char* name, auto read) {
    auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) return unread.Add(std::string("section \"") + name + "\" (not an object)");
    for (const auto& [key, v] : it->items()) {
      if (taken(key))
        unread.Add(std::string(name) + " \"" + key + "\" (the key already holds a value)");
      else if (const char* why = read(key, v))
        unread.Add(std::string(name) + " \"" + key + "\" (" + why + ")");
    }
  };
  section("int", [&](const std::string& key, const json& v) -> const char* {
    if (auto i = AsInt(v)) return s.ints.emplace(key, *i), nullptr;
    return "not a 32-bit integer";
  });
  section("float", [&](const std::string& key, const json& v) -> const char* {
    if (auto f = AsFloat(v)) return s.floats.emplace(key, *f), nullptr;
    return "not a finite 32-bit number";
  });
  section("string", [&](const std::string& key, const json& v) -> const char* {
    if (v.is_string()) return s.strings.emplace(key, v.get<std::string>()), nullptr;
    return "not a string";
  });
  // Values outside any section (a flat object of keys) are kept by the type they were written in.
  for (const auto& [key, v] : root.items()) {
    if (key == "int" || key == "float" || key == "string") continue;
    if (v.is_object()) {
      unread.Add("unknown section \"" + key + "\"");
    } else if (taken(key)) {
      unread.Add("\"" + key + "\" (the key already holds a value)");
    } else if (auto i = AsInt(v)) {
      s.ints.emplace(key, *i);
      unread.Add("\"" + key + "\" (outside the sections; kept as an int)");
    } else if (auto f = v.is_number_float() ? AsFloat(v) : std::nullopt) {
      s.floats.emplace(key, *f);
      unread.Add("\"" + key + "\" (outside the sections; kept as a float)");
    } else if (v.is_string()) {
      s.strings.emplace(key, v.get<std::string>());
      unread.Add("\"" + key + "\" (outside the sections; kept as a string)");
    } else {
      unread.Add("\"" + key + "\" (outside the sections, and not a storable value)");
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
    problem = ReplaceFile(s.target, Serialize());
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

namespace {

// `file` with its symbolic links followed (a link to a missing file gives the missing file).
fs::path FollowLinks(const fs::path& file) {
  fs::path p = file;
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) break;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

enum class ReadResult { Read, Missing, Refused, TooLarge, Failed };

// Reads a regular file whole without ever blocking on it: whatever else sits at the path (a FIFO, a device, a
// folder) is refused. `why` tells what went wrong.
ReadResult ReadRegularFile(const fs::path& file, std::string& text, std::string& why) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;  // nothing there (yet)
    why = std::strerror(errno);
    return ReadResult::Failed;
  }
  struct ::stat st {};
  ReadResult result = ReadResult::Read;
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    result = ReadResult::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    why = PlayerPrefs::CheckPath(file);
    result = ReadResult::Refused;
  } else if (static_cast<std::uintmax_t>(st.st_size) > PlayerPrefs::kMaxFileBytes) {
    result = ReadResult::TooLarge;
  } else {
    text.clear();
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::strerror(errno);
        result = ReadResult::Failed;
        break;
      }
      if (n == 0) break;
      text.append(buf, static_cast<size_t>(n));
      if (text.size() > PlayerPrefs::kMaxFileBytes) {  // grew while being read
        result = ReadResult::TooLarge;
        break;
      }
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

std::string PlayerPrefs::CheckPath(const fs::path& file) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);  // follows links
  if (st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) return {};
  const char* kind = "not a regular file";
  switch (st.type()) {
    case fs::file_type::directory: kind = "a folder"; break;
    case fs::file_type::fifo: kind = "a FIFO"; break;
    case fs::file_type::character:
    case fs::file_type::block: kind = "a device"; break;
    case fs::file_type::socket: kind = "a socket"; break;
    default: break;
  }
  if (ec && st.type() == fs::file_type::none) return "prefs path " + Quoted(file) + " cannot be examined: " + ec.message();
  return "prefs path " + Quoted(file) + " is " + kind + ", not a file";
}

bool PlayerPrefs::Open(const fs::path& file) {
  PrefsState& s = State();
  ClearValues();
  s.file.clear();
  s.target.clear();
  if (std::string problem = CheckPath(file); !problem.empty()) {
    Debug::LogWarning(problem + "; values stay in memory and are not saved");
    return false;
  }
  s.file = file;
  s.target = FollowLinks(file);
  std::error_code ec;
  // A temporary file is only ever complete-but-unrenamed or partial; the real file is the last good state.
  if (const fs::path tmp = WithSuffix(s.target, ".tmp"); fs::symlink_status(tmp, ec).type() != fs::file_type::not_found) {
    fs::remove(tmp, ec);
    Debug::Log("Prefs: removed " + Quoted(tmp) + " left by an interrupted write");
  }
  std::string text, why;
  switch (ReadRegularFile(s.target, text, why)) {
    case ReadResult::Missing: return true;
    case ReadResult::Refused:  // replaced by something else since the check
      Debug::LogWarning(why + "; values stay in memory and are not saved");
      s.file.clear();
      s.target.clear();
      return false;
    case ReadResult::TooLarge:
      SetAside(s.target, "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB, not read");
      return false;
    case ReadResult::Failed: SetAside(s.target, "cannot be read: " + why); return false;
    case ReadResult::Read: break;
  }
  std::string error;
  std::optional<json> root = JsonReader::Parse(text, s.target.string(), error);
  Unread unread;
  const std::string problem = root ? Load(*root, unread) : "not JSON: " + error;
  if (!problem.empty()) {
    ClearValues();
    SetAside(s.target, problem);
    return false;
  }
  if (unread.items.empty()) return true;
  // The values that were read stay; the file as it was is kept beside it before the next save rewrites it.
  const std::string what = "Prefs file " + Quoted(file) + ": could not read " + unread.Text() + "; kept every other value";
  if (const fs::path copy = CopyAside(s.target, text); !copy.empty()) {
    Debug::LogWarning(what + ", the file as it was is in " + Quoted(copy));
  } else if (const fs::path aside = FreeDamagedName(s.target); fs::rename(s.target, aside, ec), !ec) {
    Debug::LogWarning(what + ", the file as it was is in " + Quoted(aside));
  } else {
    // Nothing may overwrite the only copy: this run keeps its values in memory.
    Debug::LogWarning(what + "; the file cannot be set aside, so nothing is saved this run");
    s.file.clear();
    s.target.clear();
  }
  return true;
}

void PlayerPrefs::UseMemoryOnly() {
  ClearValues();
  State().file.clear();
  State().target.clear();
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
