/*
 * Keeps the SDL pointer in step with the game's cursor image: when the version changes, Apply
 * loads the picture and installs a cursor made from it, or the system default if there is none to
 * show.
 */
#include "app/WindowCursor.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Cursor.h"

namespace tv::app {

WindowCursor::~WindowCursor() {
  if (cursor_) SDL_FreeCursor(cursor_);
}

void WindowCursor::Apply() {
  if (Cursor::version() == shown_) return;
  // Noted before loading, so a picture that fails is tried once per version, not every frame.
  shown_ = Cursor::version();
  SDL_Cursor* made = nullptr;
  std::string path = Cursor::image();
  if (!path.empty() && path.find('.') == std::string::npos) path += ".png";
  if (auto file = path.empty() ? std::nullopt : Assets::Resolve(path)) {
    Bitmap b = Bitmap::Load(file->string());
    if (b.width() > 0 && b.height() > 0) {
      // The surface borrows these pixels without copying them, so rows must outlive it.
      std::vector<uint8_t> rows = b.pixels();  // top row first, as SDL wants it
      const size_t stride = static_cast<size_t>(b.width()) * 4;
      if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), b.width(), b.height(), 32, static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32)) {
        // SDL refuses a hotspot outside the picture: at 32 pixels wide, x = 40 becomes 31.
        const glm::ivec2 hot = glm::clamp(Cursor::hotspot(), glm::ivec2(0), glm::ivec2(b.width() - 1, b.height() - 1));
        made = SDL_CreateColorCursor(s, hot.x, hot.y);
        SDL_FreeSurface(s);
      }
    }
    if (!made) Debug::LogWarning("cursor: cannot show '" + path + "'");
  }
  // The replacement goes in before the old cursor is freed, so the old one is no longer in use by
  // then.
  SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = made;
}

}  // namespace tv::app
