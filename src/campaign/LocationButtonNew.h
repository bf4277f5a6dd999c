#pragma once
// LocationButtonNew: the second kind of location button, with a lock overlay and a star row. Its press opens the
// map's first objective panel; it raises no map event and marks nothing.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Image;
class MapScreenController;

class LocationButtonNew : public Component {
 public:
  Handle<MapScreenController> _mapScreenController;
  int _locationIndex = 0;
  int _zoneIndex = 0;
  Handle<Image> _squareImage;
  /// A lock overlay.
  Handle<GameObject> _lockImage;
  /// A star-row object.
  Handle<GameObject> _stars;
  bool _isLocked = true;

  void Init();
  /// Overlay and star row off; then a locked button hides itself, an open one shows its star row.
  void SetLocationLocked(bool isLocked);
  void OnPress();

 protected:
  void Start() override;
};

}  // namespace tv
