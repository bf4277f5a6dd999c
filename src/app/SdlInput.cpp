/*
 * Turns SDL mouse, wheel, text, key and finger events into calls on the shared InputFeed state,
 * keeping nothing between calls. FeedSdlEvent takes one event at a time, flips positions to a
 * bottom-left origin and sends keys through MapKey. Only a quit request returns false, which tells
 * the event loop to stop.
 */
#include "app/SdlInput.h"

#include "platform/core/Input.h"

namespace tv::app {

namespace {
// Letters, digits and function keys map by offset, so KeyCode must keep each of those runs
// unbroken and in SDL's order: SDLK_c lies 2 past SDLK_a and gives KeyCode::A + 2. An unmapped key
// gives None, which the caller drops.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape;  // Android's Back arrives as Escape, as phones do
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    default: return KeyCode::None;
  }
}
}  // namespace

bool FeedSdlEvent(const SDL_Event& e, int w, int h) {
  // With h = 600, the top row 0 becomes 599 and the bottom row 599 becomes 0.
  auto flip = [h](float x, float y) { return glm::vec2(x, static_cast<float>(h) - 1.f - y); };
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) InputFeed::MouseMove(flip(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // real touches come as finger events
      // The position goes in first, so the button changes where this event happened, not at the
      // last motion.
      InputFeed::MouseMove(flip(e.button.x, e.button.y));
      {
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        InputFeed::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL: InputFeed::Scroll(static_cast<float>(e.wheel.y)); break;
    case SDL_TEXTINPUT: InputFeed::Text(e.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat of a held key is dropped, so one press feeds one key-down.
      if (e.key.repeat) break;
      if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) InputFeed::Key(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger ids start at 1: touch 0 belongs to the mouse.
      const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
      // SDL gives finger positions as fractions of the window, so they are scaled up before the
      // flip.
      const glm::vec2 p = flip(e.tfinger.x * w, e.tfinger.y * h);
      if (e.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, p);
      else if (e.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, p);
      else InputFeed::TouchUp(id, p);
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace tv::app
