#include <cstdio>
#include <memory>

#include "app/RunSetup.h"
#include "app/Runs.h"
#include "platform/core/Engine.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/RenderScene.h"

namespace tv::app {

int RunScreenshot(const Options& options) {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptPlayer> script;
  if (int code = PrepareRun(options, /*userPrefsByDefault=*/false, engine, script); code != 0) return code;
  const int frames = options.frames.value_or(options.seconds ? -1 : 1);
  while (!engine->quitRequested()) {
    if (frames >= 0 && Time::frameCount() >= frames) break;
    if (options.seconds && Time::unscaledTime() + 1e-9 >= *options.seconds) break;
    engine->Step();
  }
  if (!SaveScreenshot(options.screenshot, options.width, options.height)) {
    std::fprintf(stderr, "torvaline: could not write the screenshot '%s'\n", options.screenshot.c_str());
    return 1;
  }
  std::printf("run: scene=%s frames=%d time=%.2f%s screenshot=%s\n", SceneManager::GetActiveScene().name.c_str(),
              Time::frameCount(), Time::time(), RunReport::Line().c_str(), options.screenshot.c_str());
  return 0;
}

}  // namespace tv::app
