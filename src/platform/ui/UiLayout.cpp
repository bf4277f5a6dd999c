/*
 * Computes where a UI object's rect lands on the screen. RootCanvasFrame makes the first frame
 * from the screen size and the canvas scale factor, and ChildFrame derives each further frame from
 * its parent's, so frames must be built from the top down. FrameOf does this for a single object
 * by collecting its ancestors first. UiFrame's methods then convert between local units and screen
 * pixels.
 */
#include "platform/ui/UiLayout.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tv {

Rect UiFrame::ScreenRect() const {
  const Rect local = LocalRect();
  // A negative scale swaps the two corners, so they are sorted again before the rect is made.
  const glm::vec2 a = origin + scale * local.min(), b = origin + scale * local.max();
  return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

glm::vec2 UiFrame::ToLocal(glm::vec2 screen) const {
  // An axis scaled to zero is divided by 1 instead, which keeps the result free of infinities and
  // NaN.
  const glm::vec2 s(scale.x != 0.f ? scale.x : 1.f, scale.y != 0.f ? scale.y : 1.f);
  return (screen - origin) / s;
}

float CanvasScaleFactor(const Canvas& canvas, glm::vec2 screen) {
  if (!canvas.scaleWithScreenSize)
    return std::isfinite(canvas.scaleFactor) && canvas.scaleFactor > 0.f ? canvas.scaleFactor : 1.f;
  const glm::vec2 ref = canvas.referenceResolution;
  // Written as negated "greater than" tests so that NaN also ends here, before the division and
  // the logarithm.
  if (!(ref.x > 0.f && ref.y > 0.f) || !(screen.x > 0.f && screen.y > 0.f)) return 1.f;
  const float match = std::isfinite(canvas.matchWidthOrHeight) ? std::clamp(canvas.matchWidthOrHeight, 0.f, 1.f) : 0.f;
  // Blending in log space keeps a screen twice as wide and half as tall at scale 1 with match 0.5.
  const float logW = std::log2(screen.x / ref.x), logH = std::log2(screen.y / ref.y);
  // For a 1600x600 screen and an 800x600 reference, logW is 1 and logH is 0: match 0 gives scale
  // 2, match 1 gives 1, and 0.5 gives about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

// With a 1600x900 screen and scale 2 the canvas is 800x450 units with its origin at pixel (800,
// 450), so its ScreenRect is the full screen again.
UiFrame RootCanvasFrame(const Canvas& canvas, glm::vec2 screen) {
  const float s = CanvasScaleFactor(canvas, screen);
  UiFrame f;
  f.origin = screen * 0.5f;
  f.scale = glm::vec2(s);
  f.size = screen / s;
  f.pivot = glm::vec2(0.5f);
  return f;
}

UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rt, glm::vec2 localScale, float localRotation) {
  const Rect p = parent.LocalRect();
  UiFrame f;
  f.rotation = parent.rotation + localRotation;
  if (!rt) {  // a plain grouping node fills its parent
    f.origin = parent.origin;
    f.scale = parent.scale * localScale;
    f.size = parent.size;
    f.pivot = parent.pivot;
    return f;
  }
  // Anchors are fractions of the parent's rect, measured from its lower corner in the parent's
  // pivot-relative units.
  const glm::vec2 aMin = p.min() + rt->anchorMin * p.size();
  const glm::vec2 aMax = p.min() + rt->anchorMax * p.size();
  // In an 800x450 parent with a centred pivot, both anchors at (1, 1) give the point (400, 225);
  // an anchoredPosition of (-10, -10) moves the child's pivot to (390, 215).
  const glm::vec2 pivotInParent = aMin + (aMax - aMin) * rt->pivot + rt->anchoredPosition;
  f.origin = parent.origin + parent.scale * pivotInParent;
  f.scale = parent.scale * localScale;
  // sizeDelta adds to the span between the anchors: it is the whole size when they coincide, and
  // -20 on an axis stretched over 800 units leaves 780.
  f.size = (aMax - aMin) + rt->sizeDelta;
  f.pivot = rt->pivot;
  return f;
}

namespace {
bool HasEnabledCanvas(const GameObject* go) {
  const Canvas* c = go->GetComponent<Canvas>();
  return c && c->enabled();
}
}  // namespace

// Keeps climbing after a match, so the last one found, the topmost, wins over nested canvases.
Canvas* RootCanvasOf(const GameObject* go) {
  Canvas* root = nullptr;
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (HasEnabledCanvas(t->gameObject())) root = t->gameObject()->GetComponent<Canvas>();
  return root;
}

std::optional<UiFrame> FrameOf(const GameObject* go, glm::vec2 screen) {
  if (!go) return std::nullopt;
  std::vector<const GameObject*> chain;  // go up to (excluding) the root canvas object
  const Canvas* root = nullptr;
  for (Transform* t = go->transform(); t; t = t->parent()) {
    if (HasEnabledCanvas(t->gameObject())) {
      root = t->gameObject()->GetComponent<Canvas>();
      // A canvas further up replaces the one found before, so the chain is rebuilt to reach up to
      // it; the nested canvas then becomes an ordinary link.
      chain.resize(0);
      for (Transform* u = go->transform(); u != t; u = u->parent()) chain.push_back(u->gameObject());
    }
  }
  if (!root) return std::nullopt;
  UiFrame f = RootCanvasFrame(*root, screen);
  // The chain runs from the object upwards, so it is read backwards: every ChildFrame call needs
  // the finished frame of the parent.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = (*it)->transform();
    f = ChildFrame(f, (*it)->GetComponent<RectTransform>(), glm::vec2(t->localScale()), t->localEulerAngles().z);
  }
  return f;
}

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace tv
