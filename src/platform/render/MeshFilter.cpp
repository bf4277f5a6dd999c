/*
 * Exposes the filter's mesh pointer to reflection under the key "mesh".
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(MeshFilter, Component) { t.Field("mesh", &MeshFilter::mesh); }

}  // namespace tv
