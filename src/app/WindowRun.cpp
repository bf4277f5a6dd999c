#include <chrono>
#include <cstdio>
#include <memory>

#include <SDL.h>

#include "app/FrameDrawer.h"
#include "app/FramePacer.h"
#include "app/WindowCursor.h"
#include "app/RunSetup.h"
#include "app/Runs.h"
#include "platform/core/Application.h"
#include "app/SdlInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace tv::app {

namespace {
// A frame lasts this long at most: the display's refresh period with vsync (60 Hz when it is unknown), else 1/60 s.
FramePacer::Duration FramePeriod(bool vsync, SDL_Window* window) {
  int hz = 60;
  SDL_DisplayMode mode;
  if (vsync && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate >= 30)
    hz = mode.refresh_rate;
  return std::chrono::duration_cast<FramePacer::Duration>(std::chrono::duration<double>(1.0 / hz));
}

struct SdlVideo {
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};
}  // namespace

int RunWindow(const Options& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
  SdlVideo video;
  if (!video.ok) {
    std::fprintf(stderr, "torvaline: no display (%s); use --headless or --screenshot\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow("Torvaline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN),
      SDL_DestroyWindow);
  if (!window) {
    std::fprintf(stderr, "torvaline: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window.get());
  if (!gl) {
    std::fprintf(stderr, "torvaline: no OpenGL 3.3 core context (%s)\n", SDL_GetError());
    return 1;
  }
  // Vsync where the driver offers it. The frame cap below holds either way: some drivers accept the interval and
  // still return from the swap at once, so a paused screen would spin a core.
  const bool vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
  const FramePacer::Duration period = FramePeriod(vsync, window.get());

  int code = 0;
  {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ScriptPlayer> script;
    AudioSystem::useDevice = true;  // the window plays sound; headless runs keep the silent timing
    if ((code = PrepareRun(options, /*userPrefsByDefault=*/true, engine, script)) != 0) {
      SDL_GL_DeleteContext(gl);
      return code;
    }
    InputFeed::SetMouseAsTouch(true);
    FrameDrawer drawer;
    if (!drawer.ok()) {
      std::fprintf(stderr, "torvaline: the renderer could not start on this OpenGL context\n");
      SDL_GL_DeleteContext(gl);
      return 1;
    }
    int w = options.width, h = options.height;
    engine->renderHook = [&] {
      SDL_GL_GetDrawableSize(window.get(), &w, &h);
      drawer.Draw(w, h);
      SDL_GL_SwapWindow(window.get());
    };
    using Clock = std::chrono::steady_clock;
    FramePacer pacer(period);
    WindowCursor cursor;
    const auto started = Clock::now();
    auto last = started;
    bool running = true;
    Application::windowed = true;  // alerts and web pages go to the desktop from here on
    while (running && !engine->quitRequested()) {
      SDL_Event e;
      int ww, wh;
      SDL_GetWindowSize(window.get(), &ww, &wh);
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
        if (!FeedSdlEvent(e, ww, wh)) running = false;
      }
      auto now = Clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      engine->Step(dt);
      cursor.Apply();
      pacer.Wait();
      if (options.frames && Time::frameCount() >= *options.frames) break;
      if (options.seconds && Time::unscaledTime() >= *options.seconds) break;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("window: frames=%d seconds=%.1f fps=%.1f\n", Time::frameCount(), wall,
                wall > 0 ? Time::frameCount() / wall : 0.0);
    std::fflush(stdout);
  }
  SDL_GL_DeleteContext(gl);
  return code;
}

}  // namespace tv::app
