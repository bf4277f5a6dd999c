#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/render/RenderFrame.h"

namespace tv {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class TrailRenderer;

/// Keeps the enabled cameras, lights and renderers (in the order they were enabled), runs particles and trails
/// on the game clock, and gathers everything visible into a RenderFrame. One per Engine; a new one resets the
/// render and quality settings.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  /// The current engine's system, or null without an engine.
  static RenderSystem* Get();

  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(Renderer* r);
  void Remove(Renderer* r);

  /// Enabled cameras on active objects, in the order they were enabled.
  std::vector<Camera*> cameras() const;

  /// Particles advance (after Update); trails record (after LateUpdate).
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  /// Everything the scene shows on a `width` x `height` screen, UI included.
  void Collect(RenderFrame& frame, int width, int height);

  /// The UI layer's drawing: called by Collect to append the canvases for a screen of the given size.
  static inline std::function<void(std::vector<UiItem>& out, glm::ivec2 screen)> uiCollector;
  /// Items drawn over everything on the next collected frame only (immediate-mode boxes and labels).
  void DrawUiOnce(UiItem item) { immediateUi_.push_back(std::move(item)); }

 private:
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<Light>> lights_;
  /// In the order they were first enabled. Disabled or destroyed ones leave at the next Update, so adding and
  /// removing cost no search (effects and projectiles come and go every frame).
  std::vector<Handle<Renderer>> renderers_;
  /// The particle systems and trails among them, which advance every frame.
  std::vector<Handle<ParticleSystem>> particles_;
  std::vector<Handle<TrailRenderer>> trails_;
  std::vector<UiItem> immediateUi_;
};

}  // namespace tv
