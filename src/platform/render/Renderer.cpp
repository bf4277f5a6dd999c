/*
 * Registers renderers with the current RenderSystem while they are enabled and gives subclasses
 * their material colour and layer; without an engine, registration does nothing.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/RenderSystem.h"

namespace tv {

MaterialPtr Renderer::material() {
  if (!ownMaterial_) {
    // The copy replaces sharedMaterial, so later calls return the same object until SetMaterial
    // clears ownMaterial_.
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return sharedMaterial;
}

glm::vec4 Renderer::MaterialColor() const { return sharedMaterial ? sharedMaterial->drawColor() : glm::vec4(1.0f); }

// The mask keeps the result in 0..31, a valid bit index for a 32-bit culling mask; layer 32
// becomes 0.
std::uint32_t Renderer::Layer() const { return static_cast<std::uint32_t>(gameObject()->layer()) & 31u; }

void Renderer::OnEnable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Add(this);
}

void Renderer::OnDisable() {
  if (RenderSystem* s = RenderSystem::Get()) s->Remove(this);
}

TV_COMPONENT(Renderer, Component) { t.Field("material", &Renderer::sharedMaterial); }

}  // namespace tv
