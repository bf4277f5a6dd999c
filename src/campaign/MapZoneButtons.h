#pragma once
// MapZoneButtons: the zone template's list of its LocationButtons, for the scene; no behaviour of its own.
#include <vector>

#include "campaign/LocationButton.h"
#include "platform/core/Component.h"

namespace tv {

class MapZoneButtons : public Component {
 public:
  std::vector<Handle<LocationButton>> _locationButtons;
};

}  // namespace tv
