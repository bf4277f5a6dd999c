#pragma once
// GameFactory: the one place that turns a resource path into a new object of the running scene.
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tv {

class GameObject;

struct GameFactory {
  /// Clones the template at resource `path` as a top-level object at a world position and rotation; its Awake and
  /// OnEnable run before this returns. Null, with a log line, when the path names no template.
  static GameObject* CreateGameObject(std::string_view path, const glm::vec3& position, const glm::quat& rotation);
  /// As above with no rotation (the identity); first logs "path = " followed by the path.
  static GameObject* CreateGameObject(std::string_view path, const glm::vec3& position);
};

}  // namespace tv
