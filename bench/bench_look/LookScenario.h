#pragma once
// The battlefield dressing the look benchmarks time: the kept forest field and ribbons circling above the field.
#include <memory>
#include <vector>

#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "ui/ObstacleGeneratorRoot.h"
#include "ui/Trails/TrailEmitter.h"
#include "ui/scenery/SimpleRotation.h"

namespace tv::bench {

/// The forest field as a battle scene makes it, built for the current level; null when its template is missing.
inline ObstacleGeneratorRoot* BuildForest(Engine& engine) {
  GameObject* go = GameFactory::CreateGameObject("Game/ObstaclesGeneratorForest", glm::vec3(0.f), glm::quat(1, 0, 0, 0));
  if (!go) return nullptr;
  go->SetName("ObstaclesGenerator");
  engine.RunSeconds(0.1);  // started and built
  return go->GetComponent<ObstacleGeneratorRoot>();
}

/// `n` ribbons, each drawn by an emitter that circles a pivot at 90 degrees a second, 4 apart in a grid.
inline void MakeCirclingRibbons(int n) {
  auto material = std::make_shared<Material>("ribbon");
  material->lit = false;
  material->blend = Material::Blend::Transparent;
  for (int i = 0; i < n; ++i) {
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform()->SetPosition({-40.f + 8.f * (i % 10), 6.f, -4.f + 6.f * (i / 10)});
    pivot->AddComponent<SimpleRotation>()->speed = 90.f;
    GameObject* tip = GameObject::Create("Tip", pivot->transform());
    tip->transform()->SetLocalPosition({2.5f, 0.f, 0.f});
    auto* e = tip->AddComponent<Trails::TrailEmitter>();
    e->width = 0.3f;
    e->decayTime = 1.f;
    e->material = material;
  }
}

}  // namespace tv::bench
