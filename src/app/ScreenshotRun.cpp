#include <cstdio>

#include "app/Runs.h"

namespace tv::app {

int RunScreenshot(const Options& options) {
  std::fprintf(stderr, "torvaline: screenshots are not available yet\n");
  return 2;
}

}  // namespace tv::app
