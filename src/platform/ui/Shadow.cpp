/*
 * Registers the shadow's colour, distance and alpha switch so that reflection can reach them.
 */
#include "platform/ui/Shadow.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(Shadow, Component) {
  t.Field("effectColor", &Shadow::effectColor);
  t.Field("effectDistance", &Shadow::effectDistance);
  t.Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

}  // namespace tv
