#include "platform/ui/Cursor.h"

namespace tv {

namespace {
struct State {
  std::string image;
  glm::vec2 hotspot{0.f};
  int changes = 0;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Cursor::SetCursor(std::string image, glm::vec2 hotspot) {
  State& s = state();
  s.image = std::move(image);
  s.hotspot = hotspot;
  ++s.changes;
}

const std::string& Cursor::image() { return state().image; }
glm::vec2 Cursor::hotspot() { return state().hotspot; }
int Cursor::changes() { return state().changes; }

}  // namespace tv
