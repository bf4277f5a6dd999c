/*
 * Applies a zone's camera and lock state; each handle is tested on its own, so a missing canvas
 * does not stop the buttons being switched.
 */
#include "campaign/MapZoneUI.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"

namespace tv {

TV_COMPONENT(MapZoneUI, Component) {
  t.Field("_canvas", &MapZoneUI::_canvas);
  t.Field("_buttons", &MapZoneUI::_buttons);
}

void MapZoneUI::Init(GameObject* camera, bool isLocked) {
  if (Canvas* canvas = _canvas.get()) canvas->worldCamera = camera;
  if (GameObject* buttons = _buttons.get()) buttons->SetActive(!isLocked);
}

}  // namespace tv
