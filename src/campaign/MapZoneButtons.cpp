/*
 * Registers the button list so that templates can fill it by name.
 */
#include "campaign/MapZoneButtons.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(MapZoneButtons, Component) { t.Field("_locationButtons", &MapZoneButtons::_locationButtons); }

}  // namespace tv
