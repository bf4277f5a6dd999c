/*
 * Reflects the canvas settings and registers the canvas with UiSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Reflection.h"
#include "platform/ui/UiSystem.h"

namespace tv {

TV_COMPONENT(Canvas, Component) {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.Field("scaleFactor", &Canvas::scaleFactor);
  t.Field("worldCamera", &Canvas::worldCamera);
}

// The walk starts at the parent, so the canvas's own enabled state does not matter. A disabled
// canvas above is passed over, and the search goes on to the top.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::OnEnable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Register(this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
}

}  // namespace tv
