/*
 * Copies this component's fields into the main camera, the scene's directional light and the
 * global RenderSettings. It happens once, in Start, so changing a field later has no effect by
 * itself. As the render settings are shared, the last such component to start decides them.
 */
#include "ui/AmbientLightSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace tv {

TV_COMPONENT(AmbientLightSettings, Component) {
  t.Field("backgroundColor", &AmbientLightSettings::backgroundColor);
  t.Field("ambientIntensity", &AmbientLightSettings::ambientIntensity);
  t.Field("ambientLight", &AmbientLightSettings::ambientLight);
  t.Field("lightDirectionalColor", &AmbientLightSettings::lightDirectionalColor);
  t.Field("lightDirectionalIntensity", &AmbientLightSettings::lightDirectionalIntensity);
  t.Field("useFog", &AmbientLightSettings::useFog);
  t.Field("_fogMode", &AmbientLightSettings::_fogMode);
  t.Field("fogStart", &AmbientLightSettings::fogStart);
  t.Field("fogEnd", &AmbientLightSettings::fogEnd);
  t.Field("_fogDensity", &AmbientLightSettings::_fogDensity);
  t.Field("_backgroundType", &AmbientLightSettings::_backgroundType);
  t.Field("_skyboxMaterial", &AmbientLightSettings::_skyboxMaterial);
}

void AmbientLightSettings::Start() {
  // The camera may be absent; its two settings are then skipped and the rest still applies.
  Camera* cam = Camera::main();
  if (cam) cam->backgroundColor = backgroundColor;
  RenderSettings::ambientIntensity = ambientIntensity;
  RenderSettings::ambientLight = ambientLight;
  Light* sun = nullptr;
  // The light is found by its object name, so renaming that object breaks the link. An object of
  // that name without a Light ends in the same warning.
  if (GameObject* go = GameObject::Find("Directional Light")) sun = go->GetComponent<Light>();
  if (sun) {
    sun->color = lightDirectionalColor;
    sun->intensity = lightDirectionalIntensity;
  } else {
    Debug::LogWarning("AmbientLightSettings '" + name() + "': no \"Directional Light\" in the scene");
  }
  RenderSettings::fog = useFog;
  // The fog values are written even when fog is off, so they do not linger from an earlier scene.
  RenderSettings::fogMode = _fogMode;
  RenderSettings::fogStartDistance = fogStart;
  RenderSettings::fogEndDistance = fogEnd;
  RenderSettings::fogDensity = _fogDensity;
  Debug::Log(std::string("  RenderSettings.fogMode  = ") + RenderSettings::FogModeName(_fogMode));
  if (cam) cam->clearFlags = _backgroundType;
  // The shared skybox is replaced only when this scene clears to a sky and has a material;
  // otherwise the previous one stays set.
  if (_backgroundType == CameraClearFlags::Skybox && _skyboxMaterial) RenderSettings::skybox = _skyboxMaterial;
}

}  // namespace tv
