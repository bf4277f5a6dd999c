#pragma once
// The three ways the program runs.
#include "app/Options.h"

namespace tv::app {

/// Headless: fixed frame delta, engine log on the console, a final "run:" line. Returns the exit code.
int RunHeadless(const Options& options);
/// Offscreen render after the run, written as a PNG. Returns the exit code.
int RunScreenshot(const Options& options);
/// The desktop window. Returns the exit code.
int RunWindow(const Options& options);

}  // namespace tv::app
