/*
 * Runs the engine without a window: prepare, step to the end, print the run line. By default that
 * is 600 frames, 10 seconds at a delta of 1/60.
 */
#include <memory>

#include "app/RunSetup.h"
#include "app/Runs.h"
#include "platform/core/Engine.h"

namespace tv::app {

int RunHeadless(const Options& options) {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptPlayer> script;
  if (int code = PrepareRun(options, /*userPrefsByDefault=*/false, engine, script); code != 0) return code;
  RunToEnd(*engine, options, /*defaultFrames=*/600);
  PrintRunLine();
  return 0;
}

}  // namespace tv::app
