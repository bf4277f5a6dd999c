/*
 * Loads a template by its path and clones it without a parent; the shorter overload forwards to
 * the longer, so both handle a missing template alike.
 */
#include "model/GameFactory.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace tv {

GameObject* GameFactory::CreateGameObject(std::string_view path, const glm::vec3& position, const glm::quat& rotation) {
  const Template* tmpl = Resources::LoadTemplate(path);
  if (!tmpl) {
    Debug::LogWarning("GameFactory: no template at '" + std::string(path) + "'");
    return nullptr;
  }
  return Instantiate(tmpl, position, rotation, nullptr);
}

GameObject* GameFactory::CreateGameObject(std::string_view path, const glm::vec3& position) {
  Debug::Log("path = " + std::string(path));
  // glm's constructor takes w first, so this is the identity.
  return CreateGameObject(path, position, glm::quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace tv
