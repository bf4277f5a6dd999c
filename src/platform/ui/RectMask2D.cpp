/*
 * Registers the mask component for reflection, with no fields to expose.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(RectMask2D, Component) {}

}  // namespace tv
