#pragma once
// Layout math shared by drawing, hit testing and widgets: where a UI object's rect lands on the screen.
#include <optional>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace tv {

class Canvas;
class GameObject;
class RectTransform;

/// A UI object's placement: its local rect (own units, around its pivot) and how local units map to screen pixels.
/// Rotation is carried for drawing only; it never moves children or hit areas.
struct UiFrame {
  glm::vec2 origin{0.f};  ///< screen pixels of the local origin (the pivot point)
  glm::vec2 scale{1.f};   ///< screen pixels per local unit (canvas scale times every local scale)
  glm::vec2 size{0.f};    ///< rect size in local units
  glm::vec2 pivot{0.5f};  ///< 0..1 of the rect
  float rotation = 0.f;   ///< degrees counter-clockwise, summed down the chain

  /// The rect in local units, relative to the pivot (Unity's RectTransform.rect).
  Rect LocalRect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
  /// The rect in screen pixels (normalised when a scale is negative).
  Rect ScreenRect() const;
  /// A screen point in local units.
  glm::vec2 ToLocal(glm::vec2 screen) const;
};

/// The canvas scale factor for a screen of `screen` pixels.
float CanvasScaleFactor(const Canvas& canvas, glm::vec2 screen);
/// A root canvas covers the whole screen, pivot at the centre.
UiFrame RootCanvasFrame(const Canvas& canvas, glm::vec2 screen);
/// A child placed inside `parent` by its rect transform; without one it fills the parent (a plain grouping node).
UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rt, glm::vec2 localScale, float localRotation);
/// The enabled root canvas above (or on) `go`: the topmost object of its chain carrying an enabled Canvas.
Canvas* RootCanvasOf(const GameObject* go);
/// The frame of `go` on a screen of `screen` pixels; nothing when it is not under an enabled canvas.
std::optional<UiFrame> FrameOf(const GameObject* go, glm::vec2 screen);
/// The live screen size (Screen::width/height) as a vector.
glm::vec2 ScreenSize();

}  // namespace tv
