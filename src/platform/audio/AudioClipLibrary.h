#pragma once
// The game's sounds by name. Built-in names are generated on first use; the game may register more.
// Data (scenes, templates) refers to clips by these names.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tv {

class AudioClipLibrary {
 public:
  /// The clip called `name`, generating a built-in one on first use; null when the name is unknown.
  static AudioClipPtr Get(std::string_view name);
  /// Adds or replaces a clip under its own name (lives until the process ends). `clip` must be set.
  static void Register(AudioClipPtr clip);
  /// Every name Get knows: the built-in ones and the registered ones, sorted.
  static std::vector<std::string> Names();
  /// Drops the generated clips nothing else holds (registered ones stay); returns how many went.
  static size_t UnloadUnused();

 private:
  static std::map<std::string, AudioClipPtr, std::less<>>& Cache();
  static std::set<std::string, std::less<>>& Registered();
};

}  // namespace tv
