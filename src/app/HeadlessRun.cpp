#include <cstdio>
#include <memory>

#include "app/Runs.h"
#include "app/RunSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace tv::app {

int RunHeadless(const Options& options) {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptPlayer> script;
  if (int code = PrepareRun(options, /*userPrefsByDefault=*/false, engine, script); code != 0) return code;

  const int maxFrames = options.frames.value_or(options.seconds ? -1 : 600);
  const double maxSeconds = options.seconds.value_or(-1);
  while (!engine->quitRequested()) {
    if (maxFrames >= 0 && Time::frameCount() >= maxFrames) break;
    if (maxSeconds >= 0 && Time::unscaledTime() + 1e-9 >= maxSeconds) break;
    engine->Step();
  }
  std::printf("run: scene=%s frames=%d time=%.2f%s\n", SceneManager::GetActiveScene().name.c_str(), Time::frameCount(),
              Time::time(), RunReport::Line().c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace tv::app
