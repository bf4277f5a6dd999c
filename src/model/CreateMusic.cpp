#include "model/CreateMusic.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "model/GameFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(CreateMusic, Component) {}

void CreateMusic::Start() {
  GameObject* music = GameObject::Find(MusicName);
  Debug::Log(std::string("music == null = ") + (music ? "False" : "True"));
  const bool found = music != nullptr;
  if (!found) {
    music = GameFactory::CreateGameObject(MusicTemplate, transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!music) return;  // the template is missing; the factory has said so
  }
  music->transform()->SetParent(transform());
  music->transform()->SetLocalPosition(glm::vec3(0.f));
  // The clone carries the template's name; the next scene looks for this one.
  if (!found) music->SetName(std::string(MusicName));
}

}  // namespace tv
