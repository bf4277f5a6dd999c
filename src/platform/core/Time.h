#pragma once
// The game clock. Headless runs advance it by a fixed frame delta, so a run is reproducible frame for frame.

namespace tv {

struct Clock {
  double time = 0;               // game time, scaled
  double unscaledTime = 0;       // time since start, unscaled (headless: sum of frame deltas, never the wall clock)
  double deltaTime = 0;          // scaled delta of this frame
  double unscaledDeltaTime = 0;  // unscaled delta of this frame
  double fixedDeltaTime = 0.02;  // one physics step
  double fixedTime = 0;          // game time of the current fixed step
  double levelLoadTime = 0;      // game time at which the active scene was loaded
  double timeScale = 1;          // 0 pauses game time, delayed calls and routines
  int frameCount = 0;
  bool inFixedStep = false;
};

struct Time {
  static inline Clock clock;

  /// Seconds of game time since the last frame (the fixed step inside FixedUpdate).
  static float deltaTime() { return static_cast<float>(clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(clock.unscaledDeltaTime); }
  static float time() { return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time); }
  static float unscaledTime() { return static_cast<float>(clock.unscaledTime); }
  static float realtimeSinceStartup() { return static_cast<float>(clock.unscaledTime); }
  static float timeSinceLevelLoad() { return static_cast<float>(clock.time - clock.levelLoadTime); }
  static float fixedDeltaTime() { return static_cast<float>(clock.fixedDeltaTime); }
  static float timeScale() { return static_cast<float>(clock.timeScale); }
  /// 0 pauses; negative values are refused (kept at 0).
  static void SetTimeScale(float scale) { clock.timeScale = scale < 0 ? 0 : scale; }
  static int frameCount() { return clock.frameCount; }
};

}  // namespace tv
