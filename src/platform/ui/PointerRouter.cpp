#include "platform/ui/PointerRouter.h"

#include <set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WorldPointer.h"

namespace tv {

namespace {
constexpr int kMouse = PointerEventData::kMousePointerId;
constexpr int kDefaultDragThreshold = 10;

// The first object from `go` upwards with a live, enabled component implementing I.
template <class I>
GameObject* HandlerOf(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return t->gameObject();
  return nullptr;
}

// Calls `fn` on every live, enabled component of `go` implementing I (the list may change meanwhile).
template <class I, class F>
void Send(GameObject* go, F&& fn) {
  if (!go || !go->IsAlive()) return;
  std::vector<Handle<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<I*>(c));
}

// Up the chain to the first handler of I, and sends there; returns that object.
template <class I, class F>
GameObject* Bubble(GameObject* hit, F&& fn) {
  GameObject* target = HandlerOf<I>(hit);
  Send<I>(target, fn);
  return target;
}

void SendWorld(GameObject* go, void (Component::*callback)()) {
  if (!go || !go->IsAlive()) return;
  std::vector<Handle<Component>> targets;
  for (auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) (c->*callback)();
}

int DragThreshold() {
  const EventSystem* es = EventSystem::current();
  return es ? es->pixelDragThreshold : kDefaultDragThreshold;
}
}  // namespace

PointerEventData PointerRouter::EventFor(int id, const Pointer& p, glm::vec2 delta, GameObject* hit) const {
  PointerEventData e;
  e.pointerId = id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.pointerCurrentRaycast = hit;
  e.pointerPress = p.press ? p.press.get() : p.click.get();
  e.dragging = p.dragging;
  return e;
}

void PointerRouter::Hover(int id, Pointer& p, GameObject* over) {
  GameObject* target = HandlerOf<IPointerEnterHandler>(over);
  GameObject* old = p.hover.get();
  if (target == old) return;
  PointerEventData e = EventFor(id, p, glm::vec2(0.f), over);
  Send<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  p.hover = target;
  Send<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void PointerRouter::Down(int id, Pointer& p, glm::vec2 pos, bool primary) {
  p.position = p.pressPosition = pos;
  p.pressed = true;
  p.dragging = false;
  GameObject* hit = ui_.Raycast(pos);
  Hover(id, p, hit);
  PointerEventData e = EventFor(id, p, glm::vec2(0.f), hit);
  // A press on anything but an interactable selectable clears the selection; the selectable selects itself.
  GameObject* sel = HandlerOf<Selectable>(hit);
  Selectable* s = sel ? sel->GetComponent<Selectable>() : nullptr;
  if (!s || !s->IsInteractable()) ui_.SetSelectedGameObject(nullptr);
  p.press = Bubble<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  p.click = HandlerOf<IPointerClickHandler>(hit);
  p.drag = HandlerOf<IDragHandler>(hit);
  p.world = nullptr;
  if (primary) {
    GameObject* w = WorldPointer::raycast ? WorldPointer::raycast(pos) : WorldPointer::MainCameraHit(pos);
    p.world = w;
    SendWorld(w, &Component::OnMouseDown);
  }
}

void PointerRouter::Move(int id, Pointer& p, glm::vec2 pos) {
  const glm::vec2 delta = pos - p.position;
  p.position = pos;
  if (p.pressed && p.drag) {
    if (!p.dragging && glm::length(pos - p.pressPosition) >= static_cast<float>(DragThreshold())) {
      PointerEventData e = EventFor(id, p, delta, nullptr);
      Send<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      p.dragging = true;
      // A drag taken by another object than the pressed one (a list scrolling under a button) ends the press.
      if (p.press && !(p.press == p.drag)) {
        Send<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        p.press = nullptr;
        p.click = nullptr;
      }
    }
    if (p.dragging && delta != glm::vec2(0.f)) {
      PointerEventData e = EventFor(id, p, delta, nullptr);
      Send<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
  }
  if (delta != glm::vec2(0.f) || !p.pressed) Hover(id, p, ui_.Raycast(pos));
}

void PointerRouter::Up(int id, Pointer& p, glm::vec2 pos, bool canceled) {
  if (pos != p.position) Move(id, p, pos);
  GameObject* hit = ui_.Raycast(pos);
  PointerEventData e = EventFor(id, p, glm::vec2(0.f), hit);
  Send<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (!canceled && p.click && HandlerOf<IPointerClickHandler>(hit) == p.click.get())
    Send<IPointerClickHandler>(p.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (p.dragging) Send<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  if (GameObject* w = p.world.get()) SendWorld(w, &Component::OnMouseUp);
  p.pressed = p.dragging = false;
  p.press = p.click = p.drag = p.world = nullptr;
  if (id != kMouse) Hover(id, p, nullptr);  // a lifted finger hovers nothing
}

void PointerRouter::Process() {
  const int touches = Input::touchCount();
  std::set<int> seen;
  bool primary = true;  // the first finger routed this frame
  for (int i = 0; i < touches; ++i) {
    const Touch t = Input::GetTouch(i);
    if (Touch::IsWheelPinch(t.fingerId)) continue;  // a gesture, not a pointer
    seen.insert(t.fingerId);
    Pointer& p = pointers_[t.fingerId];
    switch (t.phase) {
      case TouchPhase::Began: Down(t.fingerId, p, t.position, primary); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (!p.pressed) Down(t.fingerId, p, t.position, false);  // a finger we never saw begin
        Move(t.fingerId, p, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (p.pressed) Up(t.fingerId, p, t.position, t.phase == TouchPhase::Canceled);
        break;
    }
    primary = false;
  }
  // Fingers that vanished without a lift (input reset) end as cancelled; lifted ones are forgotten.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first == kMouse || (seen.count(it->first) && it->second.pressed)) {
      ++it;
      continue;
    }
    if (it->second.pressed) Up(it->first, it->second, it->second.position, true);
    it = pointers_.erase(it);
  }

  Pointer& mouse = pointers_[kMouse];
  const glm::vec2 pos = Input::mousePosition();
  if (touches == 0) {
    if (Input::GetMouseButtonDown(0) && !mouse.pressed) Down(kMouse, mouse, pos, true);
    Move(kMouse, mouse, pos);
  }
  // A press the mouse began is always finished, even once fingers are down.
  if (mouse.pressed && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) Up(kMouse, mouse, pos, false);
}

}  // namespace tv
