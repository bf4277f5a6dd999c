/*
 * Holds the window's pointer image and hot spot in one process-wide State.
 */
#include "platform/ui/Cursor.h"

namespace tv {

namespace {
struct State {
  std::string image;
  glm::ivec2 hotspot{0};
  uint32_t version = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Cursor::SetCursor(std::string image, glm::ivec2 hotspot) {
  State& s = S();
  // Setting the same pair again leaves version alone, so the window has no new pointer to make.
  if (s.image == image && s.hotspot == hotspot) return;
  s.image = std::move(image);
  s.hotspot = hotspot;
  ++s.version;
}

const std::string& Cursor::image() { return S().image; }
glm::ivec2 Cursor::hotspot() { return S().hotspot; }
uint32_t Cursor::version() { return S().version; }

}  // namespace tv
