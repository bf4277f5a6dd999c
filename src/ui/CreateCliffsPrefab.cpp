/*
 * Picks one template at random, creates it at this object's position and makes it a child; an
 * empty list only logs a warning.
 */
#include "ui/CreateCliffsPrefab.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(CreateCliffsPrefab, Component) { t.Field("_prefabs", &CreateCliffsPrefab::_prefabs); }

void CreateCliffsPrefab::Start() {
  if (_prefabs.empty()) {
    Debug::LogWarning("CreateCliffsPrefab '" + name() + "': no cliff templates");
    return;
  }
  const int k = Random::Range(0, static_cast<int>(_prefabs.size()));
  GameObject* cliff = Instantiate(_prefabs[k], transform()->position(), glm::quat(1, 0, 0, 0));
  if (!cliff) return;
  cliff->transform()->SetParent(transform(), true);
  // Reset after parenting, so the piece takes its rotation and scale from this object alone.
  cliff->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  cliff->transform()->SetLocalScale(glm::vec3(1.f));
}

}  // namespace tv
