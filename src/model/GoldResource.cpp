/*
 * Keeps a pile's list entry, remaining gold and shown size in step: Start lists it and draws its
 * amount, CollectResource drains and rescales it, DestroyGold ends it.
 */
#include "model/GoldResource.h"

#include <algorithm>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(GoldResource, Component) {
  t.Field("_maxScale", &GoldResource::_maxScale);
  t.Field("_minScale", &GoldResource::_minScale);
  t.Field("_container", &GoldResource::_container);
  t.Field("_resourceRemaining", &GoldResource::_resourceRemaining);
  t.Method("CollectResource", &GoldResource::CollectResource);
  t.Method("DestroyGold", &GoldResource::DestroyGold);
}

void GoldResource::Start() {
  GameModel::GoldResources.push_back(this);
  // Replaces any amount set in the scene.
  _resourceRemaining = Random::Range(0.f, 1.f) + 0.3f;
  UpdateScale();
}

void GoldResource::UpdateScale() {
  Transform* shown = _container.get();
  if (!shown) return;
  // Amounts above 1 show as full size: a pile drawn at 1.3 shrinks only once 0.3 is mined. At 0.5
  // the default sizes give 0.3 + 0.7 × 0.5 = 0.65.
  const float t = std::clamp(_resourceRemaining, 0.f, 1.f);
  shown->SetLocalScale(glm::vec3(_minScale + (_maxScale - _minScale) * t));
}

// Every call takes a full share, so two miners empty a pile twice as fast.
void GoldResource::CollectResource() {
  _resourceRemaining -= Time::deltaTime() * MiningRate;
  UpdateScale();
  if (_resourceRemaining < 0.f) DestroyGold();
}

void GoldResource::DestroyGold() {
  std::erase_if(GameModel::GoldResources, [this](const Handle<GoldResource>& pile) { return pile.get() == this; });
  if (IsAlive()) Destroy(gameObject());
}

}  // namespace tv
