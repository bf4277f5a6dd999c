#pragma once
// MapZoneUI: the root of a zone template ("MenuMap/ZonesNewUI/MapZone0".."MapZone3"): the zone's canvas and the
// object that holds its location buttons, hidden while the zone is locked.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Canvas;

class MapZoneUI : public Component {
 public:
  Handle<Canvas> _canvas;
  Handle<GameObject> _buttons;

  /// Gives the zone's canvas the map camera and shows the buttons only when the zone is open.
  void Init(GameObject* camera, bool isLocked);
};

}  // namespace tv
