/*
 * Holds the walk as a lasting value, while the turn and the presses are handed out once and
 * cleared, so a second reader in the same frame gets nothing.
 */
#include "platform/fps/FpsInput.h"

#include <glm/geometric.hpp>

#include "platform/core/Input.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(FpsInput, Component) {
  t.Field("useKeyboard", &FpsInput::useKeyboard);
  t.Method("PressFire", &FpsInput::PressFire);
  t.Method("PressReload", &FpsInput::PressReload);
}

glm::vec2 FpsInput::move() const {
  glm::vec2 m = move_;
  if (useKeyboard) m += glm::vec2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
  const float len = glm::length(m);
  // W and D together give (1, 1), length 1.41, scaled to (0.71, 0.71); a half-pushed stick keeps
  // its length.
  return len > 1.f ? m / len : m;
}

glm::vec2 FpsInput::TakeLook() {
  const glm::vec2 l = look_;
  look_ = glm::vec2(0.f);
  return l;
}

bool FpsInput::TakeFire() {
  const bool f = fire_;
  fire_ = false;
  return f;
}

bool FpsInput::TakeReload() {
  const bool r = reload_;
  reload_ = false;
  return r;
}

}  // namespace tv
