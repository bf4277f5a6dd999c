#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"

namespace tv {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  if (std::find(list.begin(), list.end(), Handle<T>(item)) == list.end()) list.push_back(Handle<T>(item));
}

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T* item) {
  std::erase(list, Handle<T>(item));
}

template <class T>
bool Visible(const Handle<T>& h) {
  const T* c = h.get();
  return c && c->isActiveAndEnabled();
}

}  // namespace

RenderSystem::RenderSystem() {
  RenderSettings::Reset();
  QualitySettings::Reset();
  ResetRenderLog();
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderSystem::Remove(Camera* c) { RemoveFrom(cameras_, c); }
void RenderSystem::Add(Light* l) { AddOnce(lights_, l); }
void RenderSystem::Remove(Light* l) { RemoveFrom(lights_, l); }
void RenderSystem::Add(Renderer* r) { AddOnce(renderers_, r); }
void RenderSystem::Remove(Renderer* r) { RemoveFrom(renderers_, r); }

std::vector<Camera*> RenderSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& h : cameras_)
    if (Visible(h)) out.push_back(h.get());
  return out;
}

void RenderSystem::Update(float dt) {
  std::erase_if(renderers_, [](const Handle<Renderer>& h) { return !h.get(); });
  for (const auto& h : renderers_) {
    if (!Visible(h)) continue;
    if (auto* p = dynamic_cast<ParticleSystem*>(h.get())) p->Simulate(dt);
  }
}

void RenderSystem::LateUpdate(float) {
  const float now = Time::time();
  for (const auto& h : renderers_) {
    if (!Visible(h)) continue;
    if (auto* t = dynamic_cast<TrailRenderer*>(h.get())) t->Sample(now);
  }
}

void RenderSystem::Collect(RenderFrame& frame, int width, int height) {
  frame.Clear();
  for (Camera* c : cameras()) frame.cameras.push_back(c->View(width, height));
  frame.ambient = glm::vec3(RenderSettings::ambientLight) * std::max(RenderSettings::ambientIntensity, 0.0f);
  frame.fog = FogSettings{RenderSettings::fog, RenderSettings::fogMode, glm::vec3(RenderSettings::fogColor),
                          RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
  for (const auto& h : lights_)
    if (Visible(h)) frame.lights.push_back(h->ToFrameLight());
  for (const auto& h : renderers_)
    if (Visible(h)) h->Emit(frame);
  if (uiCollector) uiCollector(frame.ui, {width, height});
  frame.ui.insert(frame.ui.end(), std::make_move_iterator(immediateUi_.begin()),
                  std::make_move_iterator(immediateUi_.end()));
  immediateUi_.clear();
}

TV_ENGINE_SYSTEM(RenderSystem, 900);

}  // namespace tv
