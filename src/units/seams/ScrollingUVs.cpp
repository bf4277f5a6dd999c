/*
 * Registers the component with reflection; it has no fields or methods to list.
 */
#include "units/seams/ScrollingUVs.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(ScrollingUVs, Component) {}

}  // namespace tv
