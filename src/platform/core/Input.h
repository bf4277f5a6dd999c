#pragma once
// Player input as the game reads it (Input) and as the window, the script runner and tests feed it (InputFeed).
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace tv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as seen this frame. Positions are pixels with the origin at the bottom left.
struct Touch {
  int fingerId = -1;
  glm::vec2 position{0.f};
  /// Movement since the previous frame, pixels; zero in the frame the finger comes down.
  glm::vec2 deltaPosition{0.f};
  TouchPhase phase = TouchPhase::Canceled;
  /// Always 1: taps are not grouped into multi-taps.
  int tapCount = 1;

  /// The two fingers of the mouse wheel's pinch (see InputFeed::SetMouseAsTouch). They make a two-finger gesture
  /// only: the interface does not route them as pointers.
  static constexpr int kWheelPinchA = -2;
  static constexpr int kWheelPinchB = -3;
  static bool IsWheelPinch(int fingerId) { return fingerId == kWheelPinchA || fingerId == kWheelPinchB; }
};

/// Keys and mouse buttons. Letters, digits, function keys and mouse buttons are contiguous runs.
enum class KeyCode : int {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, BackQuote, Comma, Period, Slash, Backslash,
  KeypadEnter, KeypadPlus, KeypadMinus,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  /// Mouse buttons 0 (left), 1 (right), 2 (middle), 3 and 4 (side buttons).
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
  Count
};

/// The code's name as written above ("LeftShift", "A", "Alpha1").
std::string_view KeyName(KeyCode key);
/// Looks a key up by its code name or a common spelling, ignoring case, spaces and underscores: "LeftShift",
/// "left shift", "a", "1", "up", "enter", "mouse 0". KeyCode::None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

/// The state of this frame, fixed by InputFeed::BeginFrame: every read in one frame agrees. Main thread only.
struct Input {
  /// Fingers down this frame, plus those lifted this frame (phase Ended/Canceled); at most 1 without multi-touch.
  static int touchCount();
  /// Touches in the order their fingers came down; `index` in [0, touchCount()).
  static Touch GetTouch(int index);
  /// Mouse button 0 (left), 1 (right), 2 (middle), 3, 4; other numbers read false.
  static bool GetMouseButton(int button);
  /// True only in the frame the button went down (or up); a press and release between two frames gives both.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pixels, origin at the bottom left of the screen.
  static glm::vec2 mousePosition();
  /// Wheel notches this frame in y (positive away from the player); x is 0.
  static glm::vec2 mouseScrollDelta();
  static bool GetKey(KeyCode key);
  /// True only in the frame the key went down (or up); a press and release between two frames gives both.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Some key or mouse button is held / went down this frame.
  static bool anyKey();
  static bool anyKeyDown();
  /// "Mouse X", "Mouse Y": mouse movement this frame in pixels x 0.1 (y up). "Mouse ScrollWheel": notches x 0.1.
  /// "Horizontal", "Vertical": -1, 0 or 1 from the arrow keys and A/D, S/W (no smoothing).
  /// Any other name logs an error once and reads 0.
  static float GetAxis(std::string_view axis);
  /// The text typed this frame (UTF-8, in order; no control characters: Backspace and Return arrive as keys).
  static const std::string& inputString();

  /// When false, only the first touch is reported.
  static inline bool multiTouchEnabled = true;
};

/// Feeds raw events in. Events are queued and take effect at the next BeginFrame, in the order they were fed.
/// Positions are pixels with the origin at the bottom left (the window flips its y). Main thread only.
struct InputFeed {
  static void MouseMove(glm::vec2 position);
  /// Buttons 0 to 4; others are ignored.
  static void MouseButton(int button, bool down);
  /// Wheel notches, positive away from the player.
  static void Scroll(float notches);
  /// Mouse codes are routed to MouseButton.
  static void Key(KeyCode key, bool down);
  /// Typed text (UTF-8), as the keyboard or an on-screen keyboard composes it.
  static void Text(std::string_view utf8);
  /// A new finger; an id already down is taken as a move. Ids are the caller's, any int but 0 is free while
  /// mouse-as-touch is on.
  static void TouchDown(int fingerId, glm::vec2 position);
  /// Unknown ids are ignored.
  static void TouchMove(int fingerId, glm::vec2 position);
  static void TouchUp(int fingerId, glm::vec2 position);
  /// The system took the finger away (phase Canceled).
  static void TouchCancel(int fingerId);
  /// Mouse button 0 also drives touch 0 (down, drag, up), as on a touch screen, and the wheel (while button 0 is
  /// up) acts as a two-finger pinch around the pointer: its fingers come down with the first notch, move apart
  /// (notches away from the player) or together from the next frame on, and are cancelled after a few frames
  /// without a notch. Off after Reset; the window turns it on. Turning it off while the button is held cancels that
  /// touch.
  static void SetMouseAsTouch(bool on);
  static bool mouseAsTouch();
  /// Starts a frame (the engine calls it first in each frame): edges of the previous frame end, touches lifted in
  /// the previous frame are dropped, the others turn Stationary, then queued events apply. A finger that comes down
  /// and is lifted between two frames is seen Began in one frame and Ended in the next, so no tap is lost.
  static void BeginFrame();
  /// Forgets all state and queued events and restores the defaults (mouse-as-touch off, multi-touch on).
  static void Reset();
};

}  // namespace tv
