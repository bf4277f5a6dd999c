#pragma once
// The walk over every visible UI object in draw order, shared by drawing and hit testing.
#include <functional>
#include <optional>
#include <span>

#include "platform/ui/Rect.h"
#include "platform/ui/UiLayout.h"

namespace tv {

class Canvas;
class GameObject;

/// One active object under a root canvas, as the walk reaches it. Valid during the visit only.
struct UiNode {
  GameObject* gameObject = nullptr;
  UiFrame frame;
  std::optional<Rect> clip;    ///< screen pixels; none: unclipped (a RectMask2D above sets it)
  float alpha = 1.f;           ///< product of the canvas groups above and on it
  bool blocksRaycasts = true;  ///< false under a canvas group that lets the pointer through
};

/// Visits every active object below `roots` (root canvases, drawn in the order given): a parent before its
/// children, siblings in order, so later visits draw on top. Objects added during the walk are not visited.
void WalkUi(std::span<Canvas* const> roots, glm::vec2 screen, const std::function<void(const UiNode&)>& visit);

}  // namespace tv
