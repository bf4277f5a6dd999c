// torvaline: the desktop window, the headless runner and the screenshot mode.
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/Runs.h"

// Bad options end the run with exit code 2 and the reason on stderr; help goes to stdout with code
// 0. Otherwise the exit code is whatever the chosen mode's runner returns.
int main(int argc, char** argv) {
  std::string error;
  auto options = tv::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "torvaline: %s\n", error.c_str());
    return 2;
  }
  switch (options->mode) {
    case tv::app::Mode::Help: std::fputs(tv::app::UsageText(), stdout); return 0;
    case tv::app::Mode::Headless: return tv::app::RunHeadless(*options);
    case tv::app::Mode::Screenshot: return tv::app::RunScreenshot(*options);
    case tv::app::Mode::Window: return tv::app::RunWindow(*options);
  }
  return 0;
}
