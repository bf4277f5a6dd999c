#pragma once
// Pointer events and the interfaces a UI component implements to receive them. A component lists the
// interface after its Component base (class Foo : public Component, public IPointerClickHandler).
#include <glm/vec2.hpp>

namespace tv {

class GameObject;

/// The pointer an event is about. Positions are screen pixels, origin bottom-left. Valid during the call only.
struct PointerEventData {
  /// The finger id of a touch, or kMousePointerId for the mouse.
  int pointerId = 0;
  glm::vec2 position{0.f};
  /// Movement since the pointer's previous event, pixels.
  glm::vec2 delta{0.f};
  glm::vec2 pressPosition{0.f};
  /// The object under the pointer (the graphic hit), or null.
  GameObject* pointerCurrentRaycast = nullptr;
  /// The object that took the press (received OnPointerDown, or will receive the click), or null.
  GameObject* pointerPress = nullptr;
  bool dragging = false;

  static constexpr int kMousePointerId = -1;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
/// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
/// Press and release over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
/// Once the pressed pointer has moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
/// Every frame the dragged pointer moves (after OnBeginDrag).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace tv
