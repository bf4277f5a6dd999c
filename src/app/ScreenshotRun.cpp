/*
 * Runs the engine like a headless run, but for one frame by default, then renders the resulting
 * scene to a PNG.
 */
#include <cstdio>
#include <memory>

#include "app/RunSetup.h"
#include "app/Runs.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderScene.h"

namespace tv::app {

int RunScreenshot(const Options& options) {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptPlayer> script;
  if (int code = PrepareRun(options, /*userPrefsByDefault=*/false, engine, script); code != 0) return code;
  RunToEnd(*engine, options, /*defaultFrames=*/1);
  // The engine must still exist here, since the picture shows its current scene. A failed write
  // returns 1 and prints no run line.
  if (!SaveScreenshot(options.screenshot, options.width, options.height)) {
    std::fprintf(stderr, "torvaline: could not write the screenshot '%s'\n", options.screenshot.c_str());
    return 1;
  }
  PrintRunLine(" screenshot=" + options.screenshot);
  return 0;
}

}  // namespace tv::app
