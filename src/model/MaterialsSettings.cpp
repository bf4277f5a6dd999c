/*
 * Registers both colour tables with the reflection system under their own member names.
 */
#include "model/MaterialsSettings.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(MaterialsSettings, Component) {
  t.Field("Materials", &MaterialsSettings::Materials);
  t.Field("LightSaberSprites", &MaterialsSettings::LightSaberSprites);
}

}  // namespace tv
