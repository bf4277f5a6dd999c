#pragma once
// PointerRouter: turns this frame's touches and mouse into UI pointer events and world presses. Touches are the
// pointers; the mouse is one more (id -1) while no finger is down, so a window that mirrors the mouse as a touch
// (and the runner's taps, which send both) press once.
#include <map>

#include <glm/vec2.hpp>

#include "platform/core/Object.h"

namespace tv {

class GameObject;
class UiSystem;
struct PointerEventData;

class PointerRouter {
 public:
  explicit PointerRouter(UiSystem& ui) : ui_(ui) {}

  /// Reads Input and delivers the frame's events.
  void Process();
  /// Forgets every pointer (a new engine, a scene change keeps them: handles go stale on their own).
  void Clear() { pointers_.clear(); }

 private:
  struct Pointer {
    glm::vec2 position{0.f};
    glm::vec2 pressPosition{0.f};
    bool pressed = false;
    bool dragging = false;
    Handle<GameObject> press;   // took OnPointerDown (and OnPointerUp)
    Handle<GameObject> click;   // will take OnPointerClick when released over it
    Handle<GameObject> drag;
    Handle<GameObject> hover;
    Handle<GameObject> world;   // its collider took OnMouseDown
  };

  void Down(int id, Pointer& p, glm::vec2 pos, bool primary);
  void Move(int id, Pointer& p, glm::vec2 pos);
  void Up(int id, Pointer& p, glm::vec2 pos, bool canceled);
  void Hover(int id, Pointer& p, GameObject* over);
  PointerEventData EventFor(int id, const Pointer& p, glm::vec2 delta, GameObject* hit) const;

  UiSystem& ui_;
  std::map<int, Pointer> pointers_;  // ordered: deterministic delivery
};

}  // namespace tv
