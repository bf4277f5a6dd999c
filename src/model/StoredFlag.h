#pragma once
// The stored form of every yes/no preference: the integer 1 (true) or 0 (false) under its key.
#include <string_view>

namespace tv {

struct StoredFlag {
  /// True only when the key holds exactly the integer 1; any other stored value (another integer, or a value of
  /// another type) reads false; an absent key reads `defaultValue`.
  static bool Get(std::string_view key, bool defaultValue = false);
  /// Stores 1 or 0 under `key` at once.
  static void Set(std::string_view key, bool value);
};

}  // namespace tv
