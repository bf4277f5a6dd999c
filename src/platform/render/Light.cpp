/*
 * Converts a light component and its transform into the FrameLight record used for rendering, and
 * registers the component with the RenderSystem, if there is one, while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/RenderSystem.h"

namespace tv {

FrameLight Light::ToFrameLight() const {
  FrameLight l;
  l.type = type;
  l.position = transform()->position();
  l.direction = transform()->forward();
  // Alpha is dropped and negative intensity counts as 0; (1, 0.5, 0) at intensity 2 gives (2, 1,
  // 0).
  l.color = glm::vec3(color) * std::max(intensity, 0.0f);
  l.range = range;
  l.spotAngle = spotAngle;
  return l;
}

void Light::OnEnable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Add(this);
}

void Light::OnDisable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Remove(this);
}

TV_COMPONENT(Light, Component) {
  t.Field("lightType", &Light::type);  // "type" names the component in data
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
  t.Field("range", &Light::range);
  t.Field("spotAngle", &Light::spotAngle);
}

}  // namespace tv
