/*
 * Walks the canvases depth first and hands each active object to the callback with its frame,
 * clip, alpha and raycast state. WalkUi starts a fresh node per root canvas, and Visit passes the
 * node down by value, so what a group or mask changes reaches its own subtree and never a sibling.
 */
#include "platform/ui/UiTree.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace tv {

namespace {
void Visit(GameObject* go, UiNode node, const std::function<void(const UiNode&)>& visit) {
  node.gameObject = go;
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Also discards groups handled earlier on this same object. Under a parent alpha of 0.5, a
    // group with 0.5 gives 0.25, or 0.5 when it ignores its parents.
    if (g->ignoreParentGroups) node.alpha = 1.f, node.blocksRaycasts = true;
    node.alpha *= g->alpha;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
  // Visited before the mask is applied: a RectMask2D clips its descendants, not the graphic on its
  // own object.
  visit(node);
  if (const RectMask2D* m = go->GetComponent<RectMask2D>(); m && m->enabled())
    node.clip = IntersectClip(node.clip, node.frame.ScreenRect());
  // Copy: a visit may re-parent or create objects.
  const std::vector<Transform*> children = go->transform()->children();
  for (Transform* child : children) {
    GameObject* c = child->gameObject();
    if (!c->IsAlive() || !c->activeInHierarchy()) continue;
    UiNode sub = node;
    sub.frame = ChildFrame(node.frame, c->GetComponent<RectTransform>(), glm::vec2(child->localScale()),
                           child->localEulerAngles().z);
    Visit(c, sub, visit);
  }
}
}  // namespace

void WalkUi(std::span<Canvas* const> roots, glm::vec2 screen, const std::function<void(const UiNode&)>& visit) {
  for (Canvas* canvas : roots) {
    GameObject* go = canvas->gameObject();
    // Checked when its turn comes, as visiting an earlier canvas may have switched this one off.
    if (!canvas->isActiveAndEnabled()) continue;
    UiNode node;
    node.frame = RootCanvasFrame(*canvas, screen);
    Visit(go, node, visit);
  }
}

}  // namespace tv
