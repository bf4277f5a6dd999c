#pragma once
// Shows the game's pointer image (tv::Cursor) in the SDL window, remade whenever the game changes it.
#include <cstdint>

struct SDL_Cursor;

namespace tv::app {

class WindowCursor {
 public:
  WindowCursor() = default;
  ~WindowCursor();
  WindowCursor(const WindowCursor&) = delete;
  WindowCursor& operator=(const WindowCursor&) = delete;
  /// Called once a frame.
  void Apply();

 private:
  SDL_Cursor* cursor_ = nullptr;
  uint32_t shown_ = 0;
};

}  // namespace tv::app
