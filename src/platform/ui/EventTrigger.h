#pragma once
// EventTrigger: handlers bound in scene data for a UI element's pointer going down and coming up, each with its
// own fixed argument (a hold-to-move button binds "down" and "up" to one method with a direction). The element
// needs a graphic that takes the pointer (an Image with raycastTarget). The up handler follows the press wherever
// the pointer is released, so a held button is always let go.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// Scene JSON: "onPointerDown": [{"target": "Mobile", "method": "moveCameraButtonDown", "arg": "right"}].
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  /// For scripts and tests: the same as a press and a release.
  void PointerDown() { onPointerDown.Invoke(); }
  void PointerUp() { onPointerUp.Invoke(); }
};

}  // namespace tv
