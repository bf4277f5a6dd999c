#pragma once
// Holds the colour over lifetime of listed particle systems at named gradients, every frame (scene data names the
// entries "particleColorChanger/colorChange").
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/ParticleSystem.h"

namespace tv {

class particleColorChanger : public Component {
 public:
  /// A two-key colour gradient: birth colour to death colour.
  struct Gradient {
    Color startColor{1.f};
    Color endColor{1.f, 1.f, 1.f, 0.f};
    static void ReflectFields(StructFields<Gradient>& f);
  };
  struct colorChange {
    std::string Name;
    std::vector<Handle<ParticleSystem>> colored_ParticleSystem;
    Gradient customer_Gradient;
    static void ReflectFields(StructFields<colorChange>& f);
  };
  std::vector<colorChange> colorChangeList;
  void Update() override;
};

}  // namespace tv
