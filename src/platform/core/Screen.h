#pragma once
// The size of the game's drawable area, set by the window (or the headless runner).

namespace tv {

/// Process-wide screen state. Sizes are in pixels of the drawable area (1280 x 720 until SetSize). Main thread only.
struct Screen {
  static int width();
  static int height();
  /// Dots per inch of the display; 96 when the window cannot tell.
  static float dpi();
  /// Called by the window on creation and resize; sizes below 1 are raised to 1 so that ratios stay finite.
  static void SetSize(int w, int h);
  /// Values at or below 0 are ignored (the display did not report one).
  static void SetDpi(float dotsPerInch);
  /// Restores 1280 x 720, 96 dpi and the system sleep setting (a fresh engine calls it).
  static void Reset();

  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  /// Seconds of inactivity before the display may dim, or NeverSleep / SystemSetting; the window applies it.
  static inline int sleepTimeout = SystemSetting;
};

}  // namespace tv
