#pragma once
// Leaves ribbons behind its moving object. It starts one ribbon when it starts; NewTrail and EndTrail start a fresh
// one and end the current one. Ribbons left when the object goes fade out on their own.
#include <list>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "ui/Trails/Trail.h"

namespace tv::Trails {

class TrailEmitter : public Component {
 public:
  float width = 0.1f;
  /// Seconds for a cross-section to fade from opaque to clear; 0 or less clears it at once.
  float decayTime = 1.f;
  MaterialPtr material;
  /// Frames skipped between cross-sections (0: one per frame).
  int roughness = 0;
  /// Keep the newest cross-section transparent (a soft leading edge).
  bool softSourceEnd = false;
  /// Oldest first; only the last one may still be drawing.
  std::list<std::unique_ptr<Trail>> trails;

  void NewTrail();
  void EndTrail();
  bool Active() const { return !trails.empty() && !trails.back()->Finished(); }

  void Start() override { NewTrail(); }
  void Update() override;
  void OnDestroy() override;
};

/// Carries a ribbon whose emitter has gone until it has faded (on the ribbon's own "Trail" object).
class TrailFade : public Component {
 public:
  std::unique_ptr<Trail> trail;
  void Update() override;
};

}  // namespace tv::Trails
