#pragma once
// UiSystem: runs the UI inside the frame. Each frame (after components' Update) it routes the pointers to the
// UI and to world colliders; after LateUpdate it runs the immediate-mode GUI pass; on demand it lays the canvases
// out into a draw list.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"  // Handle<GameObject> dereferenced inline below
#include "platform/core/Object.h"
#include "platform/render/UiItem.h"

namespace tv {

class Canvas;
class PointerRouter;
class Selectable;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  /// The current engine's instance, or null without an engine.
  static UiSystem* Get();

  /// Appends to `out` everything the UI shows on a `width` x `height` pixel screen (each at least 1), as the
  /// renderer draws it: canvases by sorting order, then the GUI pass's boxes. Sprite names are resolved here
  /// (UiSprites); the pointers stay valid for the run.
  void BuildDrawList(int width, int height, std::vector<UiItem>& out);
  std::vector<UiItem> BuildDrawList(int width, int height);

  /// The topmost graphic that catches the pointer at `screenPoint` (pixels, origin bottom-left) on the current
  /// screen, or null.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  /// Whether pointer `pointerId` (a finger id, or -1 for the mouse) is over a UI graphic now.
  bool IsPointerOverGameObject(int pointerId) const;
  /// The primary pointer: the first touch, or the mouse when no finger is down.
  bool IsPointerOverGameObject() const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  /// Root canvases that draw, in draw order.
  std::vector<Canvas*> RootCanvases() const;

  // Widgets join in OnEnable and leave in OnDisable.
  void Register(Canvas* c);
  void Unregister(Canvas* c);
  void Register(Selectable* s);
  void Unregister(Selectable* s);

  void Update(float dt) override;
  void LateUpdate(float dt) override;

 private:
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<Selectable>> selectables_;
  Handle<GameObject> selected_;
  std::unique_ptr<PointerRouter> router_;
};

}  // namespace tv
