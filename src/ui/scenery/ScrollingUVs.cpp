/*
 * Start caches the renderer; LateUpdate grows a running offset by rate times frame time and writes
 * it to the named texture of the material.
 */
#include "ui/scenery/ScrollingUVs.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace tv::scrollinguvs {

TV_COMPONENT_NAMED(ScrollingUVs, ScrollingUVs, "scrollinguvs.ScrollingUVs", Component) {
  t.Field("materialIndex", &ScrollingUVs::materialIndex);
  t.Field("uvAnimationRate", &ScrollingUVs::uvAnimationRate);
  t.Field("textureName", &ScrollingUVs::textureName);
}

void ScrollingUVs::Start() { renderer_ = GetComponent<Renderer>(); }

void ScrollingUVs::LateUpdate() {
  // The offset advances before the checks below, so a renderer that was disabled for a while
  // resumes where the scroll would have been.
  uvOffset += uvAnimationRate * Time::deltaTime();
  Renderer* r = renderer_.get();
  // One material per renderer here: entry 0 is the only one there is.
  if (!r || !r->enabled() || materialIndex != 0) return;
  r->material()->SetTextureOffset(textureName, uvOffset);
}

}  // namespace tv::scrollinguvs
