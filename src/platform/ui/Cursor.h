#pragma once
// Cursor: the pointer image of the window, with its hot spot (the pixel that points). The game sets it; the window
// shows it (a headless run only keeps it). An empty image is the system's own pointer.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace tv {

struct Cursor {
  /// Shows `image` (a picture path below the assets folder, as sprites take it) with its hot spot in pixels from the
  /// picture's top-left corner.
  static void SetCursor(std::string image, glm::ivec2 hotspot = glm::ivec2(0));
  static const std::string& image();
  static glm::ivec2 hotspot();
  /// Rises at every change, so the window knows when to make the new pointer.
  static uint32_t version();
};

}  // namespace tv
