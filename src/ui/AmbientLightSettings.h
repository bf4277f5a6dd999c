#pragma once
// A scene's lighting, fog and sky, applied when it starts (each castle background carries one).
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"

namespace tv {

class AmbientLightSettings : public Component {
 public:
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  float ambientIntensity = 1.f;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.f};
  Color lightDirectionalColor{1.f};
  float lightDirectionalIntensity = 1.f;
  bool useFog = false;
  FogMode _fogMode = FogMode::Linear;
  float fogStart = 100.f;
  float fogEnd = 300.f;
  float _fogDensity = 1.f;
  /// How the main camera clears: its skybox (the sky material's colours) or the solid background colour.
  CameraClearFlags _backgroundType = CameraClearFlags::SolidColor;
  MaterialPtr _skyboxMaterial;

  void Start() override;
};

}  // namespace tv
