#include "platform/render/MeshFilter.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(MeshFilter, Component) {}

}  // namespace tv
