#pragma once
// Cursor: the pointer image. The game names a picture and its hot spot; the window shows it as the system pointer
// (a headless run only keeps it, so tests can read it).
#include <string>

#include <glm/vec2.hpp>

namespace tv {

struct Cursor {
  /// `image` is an asset path ("sprites/ui/Pointer.png"); empty restores the system's own pointer. `hotspot` is in
  /// pixels from the picture's top-left corner.
  static void SetCursor(std::string image, glm::vec2 hotspot);
  static const std::string& image();
  static glm::vec2 hotspot();
  /// Counts every SetCursor call, so a window can tell when to change its pointer.
  static int changes();
};

}  // namespace tv
