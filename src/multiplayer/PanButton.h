#pragma once
// PanButton: a held camera-pan button of the touch controls; press and release reach "Mobile multiplayer" with its
// direction ("right", "left", "up", "down").
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace tv {

class PanButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string direction;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
};

}  // namespace tv
