#include "platform/core/SceneManager.h"

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tv {

const std::vector<std::string>& SceneManager::BuildList() {
  static std::vector<std::string> list;
  static std::filesystem::path loadedFor;
  if (loadedFor != Assets::Root()) {
    loadedFor = Assets::Root();
    list.clear();
    if (auto j = Assets::LoadJson("scenes/build.json")) {
      const nlohmann::json* scenes = j->is_object() && j->contains("scenes") ? &(*j)["scenes"] : &*j;
      if (scenes->is_array()) {
        for (auto& s : *scenes)
          if (s.is_string()) list.push_back(s.get<std::string>());
      } else {
        Debug::LogError("scenes/build.json: /scenes: expected a list of scene names");
      }
    }
  }
  return list;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  const auto& list = BuildList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::Exists(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  auto path = Assets::Resolve("scenes/" + std::string(name) + ".json");
  return path && std::filesystem::exists(*path);
}

void SceneManager::LoadScene(std::string_view name) {
  if (Engine* e = Engine::Current()) e->RequestSceneLoad(std::string(name));
}

void SceneManager::LoadScene(int buildIndex) {
  const auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Debug::LogError("LoadScene: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(list[buildIndex]);
}

Scene SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  return e ? e->activeScene() : Scene{};
}

}  // namespace tv
