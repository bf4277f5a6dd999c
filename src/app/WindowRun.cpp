#include <cstdio>

#include "app/Runs.h"

namespace tv::app {

// The window and the offscreen renderer arrive with the renderer; until then both fall back to a headless run.
int RunWindow(const Options& options) {
  std::fprintf(stderr, "torvaline: no window yet; running headless\n");
  return RunHeadless(options);
}

int RunScreenshot(const Options& options) {
  std::fprintf(stderr, "torvaline: screenshots are not available yet\n");
  return 2;
}

}  // namespace tv::app
