/*
 * Keeps yes/no preferences as integers, testing for the key first so that absent and false stay
 * distinct.
 */
#include "model/StoredFlag.h"

#include "platform/core/Prefs.h"

namespace tv {

bool StoredFlag::Get(std::string_view key, bool defaultValue) {
  if (!PlayerPrefs::HasKey(key)) return defaultValue;
  return PlayerPrefs::GetInt(key, 0) == 1;
}

void StoredFlag::Set(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace tv
