#pragma once
// Process-level services the game calls: quitting, the platform, the editor flag.
#include <string>

namespace tv {

struct Application {
  /// Asks the main loop to end after this frame.
  static void Quit();
  static bool isEditor() { return false; }
  static bool isMobilePlatform() { return false; }
  static inline int targetFrameRate = 60;
  /// Opens an https:// page in the system browser (headless: a log line). Any other address is refused with a log
  /// line, so that data can never launch a program or open a local file.
  static void OpenURL(const std::string& url);
  /// True while the program runs in a window (set by the window runner).
  static inline bool windowed = false;
};

}  // namespace tv
