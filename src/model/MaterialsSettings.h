#pragma once
// MaterialsSettings: the colour tables by which units show their side, one per battle scene. A side colour is an
// index into both tables (the player's stored colour, the enemy colour of the battle).
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteLibrary.h"

namespace tv {

class MaterialsSettings : public Component {
 public:
  /// The settings of the current battle scene (set when it starts), or null.
  static inline Handle<MaterialsSettings> Instance;
  /// Unit materials, one per side colour.
  std::vector<MaterialPtr> Materials;
  /// Glowing-blade pictures, one per side colour, at the same index.
  std::vector<SpritePtr> LightSaberSprites;

 protected:
  void Start() override { Instance = this; }
};

}  // namespace tv
