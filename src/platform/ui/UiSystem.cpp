/*
 * Keeps the lists of live canvases and selectables and runs the UI's share of each frame. Update
 * lets the router handle the pointers and then refreshes the widgets' looks; LateUpdate runs the
 * OnGUI handlers. Raycast and BuildDrawList both take their canvases from RootCanvases and go
 * through WalkUi, so what is hit agrees with what is drawn on top. The lists hold handles, so a
 * destroyed widget reads as null rather than dangling.
 */
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiRenderBridge.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace tv {

// After animation, navigation and audio (their systems register below 500), so a frame's clicks see their state.
TV_ENGINE_SYSTEM(UiSystem, 500);

// The collector that ConnectUiToRenderer installs looks the system up through Get() on each call
// and keeps no pointer to this one, so the destructor has nothing to disconnect.
UiSystem::UiSystem() : router_(std::make_unique<PointerRouter>(*this)) {
  GUI::BeginFrame();
  ConnectUiToRenderer();
}
UiSystem::~UiSystem() { GUI::BeginFrame(); }

UiSystem* UiSystem::Get() {
  Engine* e = Engine::Current();
  return e ? e->GetSystem<UiSystem>() : nullptr;
}

namespace {
// Registering twice keeps one entry at its first position. Handles whose object is gone are swept
// out on the way.
template <class T>
void AddUnique(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
  if (std::find(list.begin(), list.end(), Handle<T>(item)) == list.end()) list.emplace_back(item);
}
template <class T>
void Remove(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}
}  // namespace

void UiSystem::Register(Canvas* c) { AddUnique(canvases_, c); }
void UiSystem::Unregister(Canvas* c) { Remove(canvases_, c); }
void UiSystem::Register(Selectable* s) { AddUnique(selectables_, s); }
void UiSystem::Unregister(Selectable* s) { Remove(selectables_, s); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (const auto& h : canvases_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // Equal sorting orders fall back to the instance id, so the order does not depend on which
  // canvas was enabled first: orders 0, 0, 5 with ids 12, 7, 3 draw as 7, 12, 3.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
  });
  return roots;
}

// Every call walks the whole UI tree, so callers that need the answer several times should keep
// it. Alpha is not tested: a fully transparent graphic still catches the pointer.
GameObject* UiSystem::Raycast(glm::vec2 screenPoint) const {
  GameObject* top = nullptr;
  const std::vector<Canvas*> roots = RootCanvases();
  WalkUi(roots, ScreenSize(), [&](const UiNode& node) {
    if (!node.blocksRaycasts) return;
    const Graphic* g = node.gameObject->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->enabled()) return;
    if (!node.frame.ScreenRect().Contains(screenPoint)) return;
    // The clip comes from masks above the object; the part of a graphic that a mask cuts away must
    // not catch the pointer.
    if (node.clip && !node.clip->Contains(screenPoint)) return;
    top = node.gameObject;  // later in the walk is drawn on top
  });
  return top;
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const {
  if (pointerId == PointerEventData::kMousePointerId) return Raycast(Input::mousePosition()) != nullptr;
  // An id that matches no current touch gives false.
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
  }
  return false;
}

bool UiSystem::IsPointerOverGameObject() const {
  if (Input::touchCount() > 0) return Raycast(Input::GetTouch(0).position) != nullptr;
  return Raycast(Input::mousePosition()) != nullptr;
}

void UiSystem::Update(float) {
  // The router goes first so that the visual states below reflect this frame's pointer input.
  router_->Process();
  std::erase_if(selectables_, [](const Handle<Selectable>& h) { return !h; });
  // This iterates the member list itself, so UpdateVisualState must not register or unregister a
  // Selectable.
  for (const auto& h : selectables_)
    if (Selectable* s = h.get()) s->UpdateVisualState();
}

void UiSystem::LateUpdate(float) {
  GUI::BeginFrame();
  // OnGUI may create or destroy handlers, so the pass runs over a copy made of handles: one
  // destroyed meanwhile reads as null, and one created meanwhile is not called in this pass.
  std::vector<Handle<Component>> handlers;
  for (IOnGUIHandler* h : IOnGUIHandler::All())
    if (auto* c = dynamic_cast<Component*>(h)) handlers.emplace_back(c);
  for (const auto& h : handlers)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) dynamic_cast<IOnGUIHandler*>(c)->OnGUI();
}

// Lays out for the size passed in, whereas Raycast uses the live screen size; the two agree only
// when the sizes do.
void UiSystem::BuildDrawList(int width, int height, std::vector<UiItem>& out) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const std::vector<Canvas*> roots = RootCanvases();
  WalkUi(roots, glm::vec2(width, height), [&](const UiNode& node) {
    const Graphic* g = node.gameObject->GetComponent<Graphic>();
    if (g && g->enabled()) g->AppendDraw(node, out);
  });
  // Appended last, so the GUI pass lies above every canvas.
  GUI::AppendDraw(height, out);
}

std::vector<UiItem> UiSystem::BuildDrawList(int width, int height) {
  std::vector<UiItem> out;
  BuildDrawList(width, height, out);
  return out;
}

}  // namespace tv
