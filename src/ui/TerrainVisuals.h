#pragma once
// Dresses the formation battle's ground when the scene starts: clears the overlay material, turns the terrain by a
// random angle from level 5 on, gives it the forest look and finds (or makes) the kept obstacle field.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/Material.h"

namespace tv {

class Renderer;

class TerrainVisuals : public Component {
 public:
  /// Reset to transparent black (main colour and "_TintColor") at start.
  MaterialPtr _material;
  /// Indexed by look; the battle takes entry 2 (the forest look).
  std::vector<MaterialPtr> _groundMaterials;
  std::vector<Color> _fogColors;
  std::vector<Handle<Renderer>> _terrainRenderers;
  /// Turned with this object.
  std::vector<Handle<GameObject>> _additionalTerrains;

  /// The terrain's turn in degrees, drawn anew at every battle scene start.
  static inline float _rotation = 0.f;

  /// Draws a new `_rotation`: a whole number of degrees in [0, 360).
  void NewValues();

  /// Enabled dressers in the scene (a kept field hides itself where there are none).
  static int ActiveCount() { return activeCount_; }

  void Start() override;
  void OnEnable() override { ++activeCount_; }
  void OnDisable() override { --activeCount_; }

 private:
  void SetForestLook();
  static inline int activeCount_ = 0;
};

}  // namespace tv
