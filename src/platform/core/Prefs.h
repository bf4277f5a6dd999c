#pragma once
// The player's key/value preference store, kept in a JSON file in the user's data folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tv {

/// Process-wide store of int, float and string values by key. A key holds one value of one type: setting it with
/// another type replaces it, and a Get of another type returns the default. Main thread only; nothing here throws.
///
/// Until Open is called the store lives in memory only. Changes are written by Save, or by FlushIfDirty, which the
/// engine calls at the end of every frame and on exit. A write replaces the file atomically (temporary file, fsync,
/// rename), so a crash leaves either the old file or the new one. File shape:
///   {"int": {"LEVEL": 3}, "float": {"volume": 0.5}, "string": {"name": "..."}}
struct PlayerPrefs {
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  /// A NaN or infinite value cannot be stored: it is refused with a warning.
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  /// True when the key holds a value of any type.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Writes the store to its file now (nothing when memory-only). A failed write is logged once and retried by
  /// the next FlushIfDirty.
  static void Save();

  /// Makes `file` the backing file and loads it, dropping the values in memory (unsaved changes included).
  /// A missing file starts an empty store. `file` must be a regular file or a link to one (saving then replaces
  /// the link's target, atomically in the target's folder); anything else (a folder, a FIFO, a device) is refused
  /// with a warning and the store stays memory-only. A file past kMaxFileBytes, or one that is not JSON or not an
  /// object, is renamed beside it to `<name>.damaged` (`.damaged-N` when taken) with a warning, and the store starts
  /// empty. A file that is an object but not wholly the shape above (an unknown section, a value of the wrong type
  /// or out of range, values outside the sections) keeps every value it can: values outside the sections by the
  /// type they were written in; one warning names the rest, and the file as it was is copied to `<name>.damaged`
  /// first, so the next save loses nothing. A `<name>.tmp` left by an interrupted write is removed.
  /// Returns false when the file existed but could not be used.
  static bool Open(const std::filesystem::path& file);
  /// Detaches from any file and empties the store; nothing is written afterwards (tests, or no writable folder).
  static void UseMemoryOnly();
  /// Empty when `file` can back the store (missing, or a regular file or a link to one); else one line saying what
  /// sits there instead.
  static std::string CheckPath(const std::filesystem::path& file);
  /// Largest prefs file that is read; a larger one is set aside unread.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;
  /// Saves when something changed since the last write.
  static void FlushIfDirty();
  /// $TORVALINE_PREFS, else $XDG_DATA_HOME/torvaline/prefs.json, else ~/.local/share/torvaline/prefs.json.
  static std::filesystem::path DefaultPath();
  /// The backing file, or empty when memory-only.
  static std::filesystem::path CurrentPath();

  /// Test hook: when set, writes stop after the temporary file is complete and before the rename, as if the
  /// process died there.
  static inline bool testFailBeforeRename = false;
};

}  // namespace tv
