// Fuzz target: the input as a runner script. Reading it never crashes; a refused script's one error line names
// the file and a place in it (a JSON location, or the byte where the syntax breaks).
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ScriptPlayer.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tv::fuzz::QuietLog log;
  log.Clear();
  const std::string file = "scripts/fuzz.json";
  std::string error;
  const std::optional<tv::app::Script> script =
      tv::app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), file, error);
  if (script) return 0;
  const std::string prefix = file + ": ";
  tv::fuzz::Check(error.starts_with(prefix), "the error does not name the file: " + error);
  const std::string_view rest = std::string_view(error).substr(prefix.size());
  tv::fuzz::Check(rest.starts_with("/") || rest.starts_with("malformed JSON at byte "),
                  "the error names no place: " + error);
  tv::fuzz::Check(error.find('\n') == std::string::npos, "the error is more than one line: " + error);
  return 0;
}
