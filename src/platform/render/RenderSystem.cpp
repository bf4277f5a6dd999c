/*
 * Tracks cameras, lights and renderers through handles and turns the visible ones into a
 * RenderFrame. Components add and remove themselves; Update then drops stale renderer entries and
 * advances particles, LateUpdate samples trails, and Collect asks each visible item for its part
 * of the frame. Renderers leave lazily: two flags on the Renderer itself, listed_ and hasEntry_,
 * tell whether it is enabled and whether the list still holds it.
 */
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
void RenderSystem::Add(Renderer* r) {
  r->listed_ = true;
  // A renderer disabled and enabled again before the next Update still has its entry: listed_ goes
  // false, then true, and hasEntry_ stays true. It keeps its place in the draw order and is not
  // listed twice.
  if (r->hasEntry_) return;
  r->hasEntry_ = true;
  renderers_.emplace_back(r);
  if (auto* p = dynamic_cast<ParticleSystem*>(r)) particles_.emplace_back(p);
  if (auto* t = dynamic_cast<TrailRenderer*>(r)) trails_.emplace_back(t);
}

// Only marks the renderer. The entry stays until Update, so the loops over these lists also test
// listed_.
void RenderSystem::Remove(Renderer* r) { r->listed_ = false; }

std::vector<Camera*> RenderSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& h : cameras_)
    if (Visible(h)) out.push_back(h.get());
  return out;
}

void RenderSystem::Update(float dt) {
  // This pass must run before the next two: it clears hasEntry_ on each living renderer it drops,
  // and the particle and trail lists use that flag to drop the same ones.
  std::erase_if(renderers_, [](const Handle<Renderer>& h) {
    Renderer* r = h.get();
    if (r && r->listed_) return false;
    if (r) r->hasEntry_ = false;
    return true;
  });
  std::erase_if(particles_, [](const Handle<ParticleSystem>& h) {
    const Renderer* r = h.get();
    return !r || !r->hasEntry_;
  });
  std::erase_if(trails_, [](const Handle<TrailRenderer>& h) {
    const Renderer* r = h.get();
    return !r || !r->hasEntry_;
  });
  for (const auto& h : particles_)
    if (Visible(h) && static_cast<const Renderer*>(h.get())->listed_) h->Simulate(dt);
}

void RenderSystem::LateUpdate(float) {
  const float now = Time::time();
  for (const auto& h : trails_)
    if (Visible(h) && static_cast<const Renderer*>(h.get())->listed_) h->Sample(now);
}

void RenderSystem::Collect(RenderFrame& frame, int width, int height) {
  frame.Clear();
  for (Camera* c : cameras()) frame.cameras.push_back(c->View(width, height));
  // A negative intensity counts as 0, so ambient light can't subtract from the picture.
  frame.ambient = glm::vec3(RenderSettings::ambientLight) * std::max(RenderSettings::ambientIntensity, 0.0f);
  frame.fog = FogSettings{RenderSettings::fog, RenderSettings::fogMode, glm::vec3(RenderSettings::fogColor),
                          RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
  for (const auto& h : lights_)
    if (Visible(h)) frame.lights.push_back(h->ToFrameLight());
  for (const auto& h : renderers_)
    if (Visible(h) && h->listed_) h->Emit(frame);
  if (uiCollector) uiCollector(frame.ui, {width, height});
  // Appended after the canvases because the list order is the drawing order, which puts these
  // items on top.
  frame.ui.insert(frame.ui.end(), std::make_move_iterator(immediateUi_.begin()),
                  std::make_move_iterator(immediateUi_.end()));
  // The moved-from items are still in the vector; clearing it keeps them out of the next frame.
  immediateUi_.clear();
}

TV_ENGINE_SYSTEM(RenderSystem, 900);

}  // namespace tv
