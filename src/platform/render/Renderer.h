#pragma once
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"

namespace tv {

/// What every drawn component shares: a material (shared by reference) and the hook that puts it into a frame.
/// Enabled renderers on active objects register with the RenderSystem and are drawn in that order.
class Renderer : public Component {
 public:
  /// Shared with every renderer given the same material; null draws white.
  MaterialPtr sharedMaterial;

  /// This renderer's own material: a copy of the shared one made on first use (later changes to the shared one
  /// no longer reach it), as the game's texture scrollers expect.
  MaterialPtr material();
  void SetMaterial(MaterialPtr m) { sharedMaterial = std::move(m); ownMaterial_ = false; }
  /// A second material slot for a mark drawn apart from the body (a stick figure's head); null: no mark.
  MaterialPtr sideMaterial;

  /// Appends what this renderer shows to `frame`. Called only while enabled on an active object.
  virtual void Emit(RenderFrame& frame) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The material's colour (tint included) and texture, or white.
  glm::vec4 MaterialColor() const;
  std::uint32_t Layer() const;

 private:
  friend class RenderSystem;
  bool ownMaterial_ = false;
  bool listed_ = false;      // enabled in the render system (its entry may outlive a disable until the next Update)
  bool hasEntry_ = false;    // the render system's list holds an entry for it
};

}  // namespace tv
