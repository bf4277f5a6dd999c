/*
 * Mining calls drain a random start amount until the pile drops below 0, which takes it off the
 * shared list and destroys its object.
 */
#include "units/seams/GoldResource.h"

#include <algorithm>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(GoldResource, Component) {
  t.Method("CollectResource", &GoldResource::CollectResource);
  t.Method("DestroyGold", &GoldResource::DestroyGold);
}

void GoldResource::Start() {
  GameModel::GoldResources.emplace_back(this);
  _resourceRemaining = Random::value() + 0.3f;
}

void GoldResource::CollectResource() {
  _resourceRemaining -= Time::deltaTime() * 0.01f;
  if (_resourceRemaining < 0.f) DestroyGold();
}

void GoldResource::DestroyGold() {
  auto& list = GameModel::GoldResources;
  // The search comes first because erase must not get the end iterator, as when the pile is no
  // longer listed.
  if (auto it = std::find(list.begin(), list.end(), Handle<GoldResource>(this)); it != list.end()) list.erase(it);
  Object::Destroy(gameObject());
}

}  // namespace tv
