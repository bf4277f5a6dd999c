/*
 * Collects device events as they arrive and turns them into input state that changes once per
 * frame. The InputFeed functions append to a queue, BeginFrame drains it into the shared
 * InputState, and the Input getters read the result. BeginFrame therefore has to run once per
 * frame, before anything reads input; presses, releases, scroll and text last until its next call.
 * The mouse can also be presented as a finger, and the wheel as a two-finger pinch. The state has
 * no lock, so feeding and reading belong on one thread.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace tv {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 5;
constexpr int kMouseTouchId = 0;
// A pointer move of 30 units reads as 3 on "Mouse X", and one wheel notch as 0.1.
constexpr float kMouseAxisScale = 0.1f;

struct Event {
  enum Kind { Move, Key, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel } kind;
  int id = 0;  // key code or finger id
  bool down = false;
  glm::vec2 position{0.f};
  float amount = 0.f;
};

struct TouchRecord {
  Touch touch;
  glm::vec2 frameStart{0.f};  // position when the frame began, for deltaPosition
};

struct InputState {
  std::vector<Event> queue;
  // `held` lasts from press to release; `down` and `up` mark changes and are cleared by each
  // BeginFrame.
  std::array<bool, kKeyCount> held{}, down{}, up{};
  glm::vec2 mousePosition{0.f};
  glm::vec2 mouseDelta{0.f};
  float scroll = 0.f;
  std::vector<TouchRecord> touches;  // in order of first contact
  bool mouseAsTouch = false;
  // The mouse as the queue leaves it, so mouse-as-touch knows where a queued press happens.
  glm::vec2 queuedMousePosition{0.f};
  bool queuedButton0 = false;
  // The wheel's pinch: its fingers are down, their half-distance, and notches not yet turned into a move.
  struct WheelPinch {
    bool active = false;
    glm::vec2 center{0.f};
    float radius = 0.f;
    float pendingNotches = 0.f;
    int idleFrames = 0;
  } pinch;
  std::set<std::string, std::less<>> unknownAxesLogged;
  std::string queuedText, text;  // typed text: waiting for the next frame, and this frame's
};

InputState& State() {
  static InputState state;
  return state;
}

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
int Index(KeyCode key) { return static_cast<int>(key); }
// Needs the mouse key codes to be consecutive, and a button already checked against kMouseButtons.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(Index(KeyCode::Mouse0) + button); }

void Push(Event e) { State().queue.push_back(e); }

// The pointer goes stale once `touches` grows or loses an element, so it must not be kept.
TouchRecord* FindTouch(int id) {
  auto& touches = State().touches;
  auto it = std::find_if(touches.begin(), touches.end(), [&](const TouchRecord& r) { return r.touch.fingerId == id; });
  return it == touches.end() ? nullptr : &*it;
}

bool Lifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Only a change of state sets an edge, so a repeated press event for a held key does not report a
// second press. A press and release within one frame set both `down` and `up` and leave `held`
// false, so a quick tap is not lost.
void ApplyKey(int key, bool isDown) {
  InputState& s = State();
  if (isDown && !s.held[key]) s.down[key] = true;
  if (!isDown && s.held[key]) s.up[key] = true;
  s.held[key] = isDown;
}

// Applies one touch event; returns false when it must wait for the next frame, because a touch changes phase at
// most once per frame (a finger that came down this frame is lifted next frame; a new contact on an id lifted this
// frame begins next frame).
bool ApplyTouch(const Event& e) {
  TouchRecord* r = FindTouch(e.id);
  if (e.kind == Event::TouchDown) {
    // The lifted record is still on show this frame, and a second record with the same id would
    // make FindTouch ambiguous.
    if (r && Lifted(r->touch.phase)) return false;
    if (!r) {
      State().touches.push_back({Touch{e.id, e.position, glm::vec2(0.f), TouchPhase::Began, 1}, e.position});
      return true;
    }
  }
  // A TouchDown for a finger that is already down also gets past this line, and is then handled as
  // a move.
  if (!r || Lifted(r->touch.phase)) return true;  // nothing to move or lift: dropped
  Touch& t = r->touch;
  const bool began = t.phase == TouchPhase::Began;
  if ((e.kind == Event::TouchUp || e.kind == Event::TouchCancel) && began) return false;
  // A cancel event carries no position, so the touch keeps its last one.
  if (e.kind != Event::TouchCancel) {
    t.position = e.position;
    // A finger that moves in the frame it came down begins at its newest position with no delta:
    // down at x 10 and moved to x 14 gives Began at 14, delta 0.
    if (began) r->frameStart = e.position;
    // Measured from the start of the frame, so several moves add up: from x 10, moves to 12 and
    // then 17 give a delta of 7.
    t.deltaPosition = t.position - r->frameStart;
  }
  if (e.kind == Event::TouchUp) t.phase = TouchPhase::Ended;
  else if (e.kind == Event::TouchCancel) t.phase = TouchPhase::Canceled;
  else if (!began) t.phase = TouchPhase::Moved;
  return true;
}

// The wheel's pinch: fingers start this far either side of the pointer and move this much per notch, each (so the
// distance between them changes by twice that); the gesture ends after this many frames without a notch.
constexpr float kPinchStartRadius = 60.f;
// Keeps the two fingers apart, so that zooming out can neither make them meet nor swap sides.
constexpr float kPinchMinRadius = 8.f;
constexpr float kPinchStepPerNotch = 6.f;
constexpr int kPinchIdleFrames = 8;

void PlacePinchFingers(InputState& s, TouchPhase phase) {
  // The fingers lie on a horizontal line: centre (400, 300) with radius 60 puts them at (340, 300)
  // and (460, 300).
  const glm::vec2 offset(s.pinch.radius, 0.f);
  for (int id : {Touch::kWheelPinchA, Touch::kWheelPinchB}) {
    const glm::vec2 at = s.pinch.center + (id == Touch::kWheelPinchA ? -offset : offset);
    // Beginning creates the two records; every other phase updates the existing ones.
    if (phase == TouchPhase::Began) {
      s.touches.push_back({Touch{id, at, glm::vec2(0.f), TouchPhase::Began, 1}, at});
      continue;
    }
    if (TouchRecord* r = FindTouch(id)) {
      r->touch.position = at;
      r->touch.deltaPosition = at - r->frameStart;
      r->touch.phase = phase;
    }
  }
}

// Runs at the end of BeginFrame, after the queued events.
void UpdateWheelPinch(InputState& s) {
  auto& p = s.pinch;
  if (!p.active) {
    if (p.pendingNotches == 0.f) return;
    p.active = true;
    p.radius = kPinchStartRadius;
    p.idleFrames = 0;
    // pendingNotches is left as it is: a new touch has to show Began for one frame before it can
    // show Moved.
    PlacePinchFingers(s, TouchPhase::Began);  // the notches move them from the next frame on
    return;
  }
  if (p.pendingNotches != 0.f) {
    // Three notches take the radius from 60 to 78, so the fingers go from 120 to 156 apart. Twenty
    // notches the other way would give -60, which is held at 8.
    p.radius = std::max(kPinchMinRadius, p.radius + p.pendingNotches * kPinchStepPerNotch);
    p.pendingNotches = 0.f;
    p.idleFrames = 0;
    PlacePinchFingers(s, TouchPhase::Moved);
    return;
  }
  // Until the limit is reached the fingers rest as Stationary, as BeginFrame set them. On the
  // eighth idle frame they are cancelled, and the next BeginFrame removes their records before a
  // new pinch can add the same ids.
  if (++p.idleFrames >= kPinchIdleFrames) {
    PlacePinchFingers(s, TouchPhase::Canceled);
    p.active = false;
  }
}

struct KeyNameEntry {
  KeyCode key;
  std::string_view name;
};

// KeyName returns the first entry for a key, so the preferred name must stand before its other
// spellings: Return gives "Return", while "Enter" is only understood when parsing.
constexpr KeyNameEntry kNamedKeys[] = {
    {KeyCode::None, "None"}, {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}, {KeyCode::Delete, "Delete"},
    {KeyCode::Insert, "Insert"}, {KeyCode::Home, "Home"}, {KeyCode::End, "End"}, {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"}, {KeyCode::LeftArrow, "LeftArrow"}, {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::UpArrow, "UpArrow"}, {KeyCode::DownArrow, "DownArrow"}, {KeyCode::Minus, "Minus"},
    {KeyCode::Equals, "Equals"}, {KeyCode::LeftBracket, "LeftBracket"}, {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Semicolon, "Semicolon"}, {KeyCode::Quote, "Quote"}, {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::Comma, "Comma"}, {KeyCode::Period, "Period"}, {KeyCode::Slash, "Slash"},
    {KeyCode::Backslash, "Backslash"}, {KeyCode::KeypadEnter, "KeypadEnter"}, {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadMinus, "KeypadMinus"}, {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftAlt, "LeftAlt"}, {KeyCode::RightAlt, "RightAlt"}, {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"}, {KeyCode::Mouse2, "Mouse2"}, {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    // Common spellings.
    {KeyCode::UpArrow, "Up"}, {KeyCode::DownArrow, "Down"}, {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"}, {KeyCode::Return, "Enter"},
};

// Names of the contiguous runs, built once: "A".."Z", "Alpha0".."Alpha9", "F1".."F12".
const std::array<std::string, kKeyCount>& RunNames() {
  static const std::array<std::string, kKeyCount> names = [] {
    // Codes outside the three runs keep an empty string, which KeyCodeFromName has to skip. The
    // array is static, so the views KeyName returns into it stay valid.
    std::array<std::string, kKeyCount> n;
    for (int i = 0; i < 26; ++i) n[Index(KeyCode::A) + i] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) n[Index(KeyCode::Alpha0) + i] = "Alpha" + std::to_string(i);
    for (int i = 0; i < 12; ++i) n[Index(KeyCode::F1) + i] = "F" + std::to_string(i + 1);
    return n;
  }();
  return names;
}

// Makes "Left Shift", "left_shift" and "LeftShift" all compare as "leftshift". The cast to
// unsigned char is needed because std::tolower is undefined for negative values.
std::string Normalized(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c != ' ' && c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
  if (!ValidKey(key)) return "None";
  for (const auto& entry : kNamedKeys) {
    if (entry.key == key) return entry.name;
  }
  return RunNames()[Index(key)];
}

KeyCode KeyCodeFromName(std::string_view name) {
  const std::string wanted = Normalized(name);
  // A lone digit means the key in the top row: "7" gives Alpha7.
  if (wanted.size() == 1 && std::isdigit(static_cast<unsigned char>(wanted[0]))) {
    return static_cast<KeyCode>(Index(KeyCode::Alpha0) + (wanted[0] - '0'));
  }
  if (wanted == "leftctrl") return KeyCode::LeftControl;
  if (wanted == "rightctrl") return KeyCode::RightControl;
  for (const auto& entry : kNamedKeys) {
    if (Normalized(entry.name) == wanted) return entry.key;
  }
  const auto& runs = RunNames();
  for (int i = 0; i < kKeyCount; ++i) {
    if (!runs[i].empty() && Normalized(runs[i]) == wanted) return static_cast<KeyCode>(i);
  }
  // An unknown name and the name "None" give the same result, so a caller cannot tell them apart.
  return KeyCode::None;
}

int Input::touchCount() {
  const int n = static_cast<int>(State().touches.size());
  // With multi-touch off only the oldest contact is visible; the others are still tracked and
  // reappear when it is turned on.
  return multiTouchEnabled ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
  assert(index >= 0 && index < touchCount() && "Input::GetTouch: index outside [0, touchCount())");
  // The assert is gone in builds with NDEBUG, where a bad index yields a default Touch instead.
  if (index < 0 || index >= touchCount()) return Touch{};
  return State().touches[index].touch;
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < kMouseButtons && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button < kMouseButtons && GetKeyUp(MouseKey(button));
}
glm::vec2 Input::mousePosition() { return State().mousePosition; }
glm::vec2 Input::mouseScrollDelta() { return {0.f, State().scroll}; }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && State().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && State().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && State().up[Index(key)]; }

// Mouse buttons share this array with the keyboard, so they count as keys here and in anyKeyDown.
bool Input::anyKey() {
  const auto& held = State().held;
  return std::find(held.begin(), held.end(), true) != held.end();
}

bool Input::anyKeyDown() {
  const auto& down = State().down;
  return std::find(down.begin(), down.end(), true) != down.end();
}

float Input::GetAxis(std::string_view axis) {
  InputState& s = State();
  auto pair = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    // Opposite directions cancel: Left and D held together give 0, while Right and D together
    // still give 1.
    return (GetKey(pos1) || GetKey(pos2) ? 1.f : 0.f) - (GetKey(neg1) || GetKey(neg2) ? 1.f : 0.f);
  };
  if (axis == "Mouse X") return s.mouseDelta.x * kMouseAxisScale;
  if (axis == "Mouse Y") return s.mouseDelta.y * kMouseAxisScale;
  if (axis == "Mouse ScrollWheel") return s.scroll * kMouseAxisScale;
  if (axis == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (axis == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  // insert reports true only the first time a name is added, so a query repeated every frame logs
  // one error per name.
  if (s.unknownAxesLogged.insert(std::string(axis)).second) {
    Debug::LogError("Input.GetAxis: unknown axis \"" + std::string(axis) + "\"");
  }
  return 0.f;
}

void InputFeed::MouseMove(glm::vec2 position) {
  InputState& s = State();
  Push({Event::Move, 0, false, position});
  // Runs ahead of mousePosition, which changes only when BeginFrame reaches the queued move.
  s.queuedMousePosition = position;
  if (s.mouseAsTouch && s.queuedButton0) Push({Event::TouchMove, kMouseTouchId, false, position});
}

void InputFeed::MouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  InputState& s = State();
  Push({Event::Key, Index(MouseKey(button)), down});
  if (button != 0) return;
  // Compared with the old button state, so a repeated press or release adds no second touch event.
  // The touch uses the queued position: a move to (50, 20) followed by a press in the same frame
  // lands at (50, 20).
  if (s.mouseAsTouch && down != s.queuedButton0) {
    Push({down ? Event::TouchDown : Event::TouchUp, kMouseTouchId, false, s.queuedMousePosition});
  }
  s.queuedButton0 = down;
}

void InputFeed::Scroll(float notches) {
  InputState& s = State();
  Push({Event::Scroll, 0, false, {}, notches});
  // While the left button is down the mouse already acts as a finger, so the wheel scrolls but
  // does not pinch.
  if (!s.mouseAsTouch || s.queuedButton0) return;
  // The centre is fixed by the first notch; moving the pointer during the gesture does not shift
  // it.
  if (!s.pinch.active && s.pinch.pendingNotches == 0.f) s.pinch.center = s.queuedMousePosition;
  s.pinch.pendingNotches += notches;
}

void InputFeed::Text(std::string_view utf8) {
  // Bytes are compared as unsigned, so the bytes of multi-byte UTF-8 characters, all 0x80 or
  // above, are kept.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) State().queuedText += c;  // control characters are keys
}

const std::string& Input::inputString() { return State().text; }

void InputFeed::Key(KeyCode key, bool down) {
  if (!ValidKey(key)) return;
  // Mouse codes go through MouseButton so that they also drive mouse-as-touch. This needs them to
  // be the last codes before Count.
  if (key >= KeyCode::Mouse0) {
    MouseButton(Index(key) - Index(KeyCode::Mouse0), down);
    return;
  }
  Push({Event::Key, Index(key), down});
}

void InputFeed::TouchDown(int fingerId, glm::vec2 position) { Push({Event::TouchDown, fingerId, true, position}); }
void InputFeed::TouchMove(int fingerId, glm::vec2 position) { Push({Event::TouchMove, fingerId, false, position}); }
void InputFeed::TouchUp(int fingerId, glm::vec2 position) { Push({Event::TouchUp, fingerId, false, position}); }
void InputFeed::TouchCancel(int fingerId) { Push({Event::TouchCancel, fingerId}); }

void InputFeed::SetMouseAsTouch(bool on) {
  InputState& s = State();
  // Once the mode is off, MouseButton sends no more lifts, so the finger would stay down for good
  // without this cancel. Turning the mode on in mid-press starts no touch: the moves and the lift
  // that follow find no record and are dropped.
  if (s.mouseAsTouch && !on && s.queuedButton0) Push({Event::TouchCancel, kMouseTouchId});
  s.mouseAsTouch = on;
}

bool InputFeed::mouseAsTouch() { return State().mouseAsTouch; }

void InputFeed::BeginFrame() {
  InputState& s = State();
  s.down.fill(false);
  s.up.fill(false);
  s.scroll = 0.f;
  const glm::vec2 lastMouse = s.mousePosition;
  // A lifted touch has now been visible for a full frame. It goes before the queue is read, so
  // that its id can begin again in this frame.
  std::erase_if(s.touches, [](const TouchRecord& r) { return Lifted(r.touch.phase); });
  for (TouchRecord& r : s.touches) {
    // Every remaining touch starts as Stationary; ApplyTouch changes that if an event for it
    // arrives.
    r.touch.phase = TouchPhase::Stationary;
    r.touch.deltaPosition = glm::vec2(0.f);
    r.frameStart = r.touch.position;
  }

  std::vector<Event> events;
  // The queue is emptied into a local list, because events that must wait are pushed back onto
  // s.queue during the loop.
  events.swap(s.queue);
  std::vector<int> waitingIds;  // once one event of a finger waits, its later events wait behind it
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Move: s.mousePosition = e.position; break;
      case Event::Key: ApplyKey(e.id, e.down); break;
      case Event::Scroll: s.scroll += e.amount; break;
      default: {
        // Keeps each finger's events in order without delaying other fingers. Down, up and down
        // again on one id in a single frame show as Began now, Ended in the next frame and Began
        // in the one after.
        const bool waiting = std::find(waitingIds.begin(), waitingIds.end(), e.id) != waitingIds.end();
        if (waiting || !ApplyTouch(e)) {
          s.queue.push_back(e);
          if (!waiting) waitingIds.push_back(e.id);
        }
      }
    }
  }
  UpdateWheelPinch(s);
  // The net movement over all of this frame's moves, not just the last one.
  s.mouseDelta = s.mousePosition - lastMouse;
  s.text = std::move(s.queuedText);
  // A moved-from string has an unspecified value, so it is cleared explicitly before new text is
  // added.
  s.queuedText.clear();
}

void InputFeed::Reset() {
  // Also drops queued events, turns mouse-as-touch off and lets unknown axes be logged again.
  // multiTouchEnabled lives outside InputState and so is restored separately.
  State() = InputState{};
  Input::multiTouchEnabled = true;
}

}  // namespace tv
