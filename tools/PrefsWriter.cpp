// prefs_writer: the subject of scripts/trial-prefs-kill, built on the engine's prefs code.
//   prefs_writer write FILE [KEYS]   stores KEYS keys (default 3000) all holding one generation number and saves,
//                                    over and over, printing each generation once it is saved; it starts at the
//                                    generation after the one the file holds
//   prefs_writer check FILE [KEYS]   opens FILE as the game would and prints the generation it holds whole;
//                                    exit 3 when the file is missing, set aside, torn (keys of two generations)
//                                    or short of KEYS keys
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

namespace fs = std::filesystem;
using tv::PlayerPrefs;

std::string Key(int i) { return "key" + std::to_string(i); }

int Write(const fs::path& file, int keys) {
  // Standard output carries only the generations.
  tv::SetLogSink([](tv::LogLevel, std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  });
  if (!PlayerPrefs::Open(file)) return 2;
  for (int generation = PlayerPrefs::GetInt("generation", 0) + 1;; ++generation) {
    PlayerPrefs::SetInt("generation", generation);
    for (int i = 0; i < keys; ++i) PlayerPrefs::SetInt(Key(i), generation);
    PlayerPrefs::Save();
    std::printf("%d\n", generation);
    std::fflush(stdout);
  }
}

int Check(const fs::path& file, int keys) {
  if (!fs::exists(file)) return std::printf("missing\n"), 3;
  tv::LogCapture log;  // a set-aside file shows as a warning
  PlayerPrefs::Open(file);
  if (log.Count(tv::LogLevel::Warning) > 0 || !fs::exists(file))
    return std::printf("set aside: %s\n", log.lines().empty() ? "?" : log.lines().front().text.c_str()), 3;
  const int generation = PlayerPrefs::GetInt("generation", -1);
  int i = 0;
  for (; PlayerPrefs::HasKey(Key(i)); ++i)
    if (PlayerPrefs::GetInt(Key(i), -1) != generation)
      return std::printf("torn: %s holds %d, generation %d\n", Key(i).c_str(), PlayerPrefs::GetInt(Key(i)), generation), 3;
  if (i < keys) return std::printf("torn: %d keys of %d\n", i, keys), 3;
  PlayerPrefs::UseMemoryOnly();  // nothing written back
  std::printf("%d\n", generation);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "write") return Write(argv[2], argc > 3 ? std::atoi(argv[3]) : 3000);
  if (mode == "check") return Check(argv[2], argc > 3 ? std::atoi(argv[3]) : 0);
  std::fprintf(stderr, "usage: prefs_writer write FILE [KEYS] | check FILE\n");
  return 2;
}
