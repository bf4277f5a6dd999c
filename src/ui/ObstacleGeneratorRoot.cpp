#include "ui/ObstacleGeneratorRoot.h"

#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/ObstaclesGenerator.h"
#include "ui/TerrainVisuals.h"

namespace tv {

TV_COMPONENT(ObstacleGeneratorRoot, Component) {
  t.Field("BackgroundType", &ObstacleGeneratorRoot::BackgroundType);
  t.Field("_isInstance", &ObstacleGeneratorRoot::_isInstance);
  t.Field("_elementsForFps", &ObstacleGeneratorRoot::_elementsForFps);
  t.Method("Init", &ObstacleGeneratorRoot::Init);
  t.Method("EnableFpsElements", &ObstacleGeneratorRoot::EnableFpsElements);
  t.Method("DisableFpsElements", &ObstacleGeneratorRoot::DisableFpsElements);
}

void ObstacleGeneratorRoot::Init() {
  for (ObstaclesGenerator* g : GetComponentsInChildren<ObstaclesGenerator>())
    if (g->isActiveAndEnabled()) g->Init();
}

void ObstacleGeneratorRoot::EnableFpsElements() {
  if (GameObject* e = _elementsForFps.get()) e->SetActive(true);
}

void ObstacleGeneratorRoot::DisableFpsElements() {
  if (GameObject* e = _elementsForFps.get()) e->SetActive(false);
}

GameObject* ObstacleGeneratorRoot::FindKept() {
  if (GameObject* shown = GameObject::Find("ObstaclesGenerator")) return shown;
  return hidden_.get();
}

void ObstacleGeneratorRoot::OnEnable() {
  if (_isInstance) Instance = this;
  seenScene_ = SceneManager::GetActiveScene().name;
  seenLoad_ = Time::clock.levelLoadTime;
}

void ObstacleGeneratorRoot::Update() {
  // A kept field stays out of scenes without a battlefield (the castle battle, the map): the field of the last
  // formation battle would otherwise stand in them. The next dressed battlefield finds it and shows it again.
  const std::string scene = SceneManager::GetActiveScene().name;
  if (seenLoad_ == Time::clock.levelLoadTime && seenScene_ == scene) return;
  seenScene_ = scene;
  seenLoad_ = Time::clock.levelLoadTime;
  if (TerrainVisuals::ActiveCount() > 0 || transform()->parent()) return;
  hidden_ = gameObject();
  gameObject()->SetActive(false);
}

}  // namespace tv
