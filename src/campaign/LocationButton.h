#pragma once
// LocationButton: one location on a zone's picture. Hidden while the location is locked; once won it shows the
// full-star picture. A press selects the location on the map and marks it for the tutorial arrow.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Image;
class MapScreenController;

class LocationButton : public Component {
 public:
  /// MapScreenController.Instance, taken at start.
  Handle<MapScreenController> _mapScreenController;
  /// Which location of the catalogue the button stands for.
  int _locationIndex = 0;
  int _zoneIndex = 0;
  /// The button's picture.
  Handle<Image> _squareImage;
  /// The mission picture (a sprite name), copied from _squareImage at start; handed on by a press.
  std::string _imageMission;
  /// True until the button has initialised.
  bool _isLocked = true;
  /// The picture that replaces the mission picture once the location is won.
  std::string _starFull;

  /// Reads the lock state and shows the button accordingly. A button naming no location of the catalogue logs an
  /// error and stays hidden.
  void Init();
  /// A locked button hides itself; an open, completed one shows _starFull.
  void SetLocationLocked(bool isLocked);
  /// Bound to the button.
  void OnPress();

 protected:
  void Start() override;
};

}  // namespace tv
