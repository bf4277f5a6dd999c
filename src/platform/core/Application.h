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
  /// Opens a web page in the system browser (a log line when there is none).
  static void OpenURL(const std::string& url);
};

}  // namespace tv
