/*
 * Turns scene names and build indices into load requests for the running engine, and swaps a
 * scene's objects for those of a chosen layout. The build list is read once per asset root and
 * shared by the index functions; loading by index ends in loading by name, which only hands the
 * engine a request. ApplyLayout works on JSON that the caller has already parsed and changes it in
 * place, asking the one process-wide chooser which layout to use.
 */
#include "platform/core/SceneManager.h"

#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tv {

const std::vector<std::string>& SceneManager::BuildList() {
  // Callers get a reference to this static list, so a change of asset root replaces the contents
  // they see on the next call.
  static std::vector<std::string> list;
  static std::filesystem::path loadedFor;
  if (loadedFor != Assets::Root()) {
    // Noted before the file is read: a missing or malformed build.json leaves the list empty and
    // is not read again until the root changes.
    loadedFor = Assets::Root();
    list.clear();
    if (auto j = Assets::LoadJson("scenes/build.json")) {
      // Both {"scenes": [...]} and a bare [...] are accepted; an object without "scenes" ends in
      // the error below.
      const nlohmann::json* scenes = j->is_object() && j->contains("scenes") ? &(*j)["scenes"] : &*j;
      if (scenes->is_array()) {
        // Entries that are not strings take up no index: ["A", 5, "B"] puts B at 1.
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
  // A slash would reach into subfolders, where layout files may lie; a scene is named by its bare
  // file name.
  if (name.empty() || name.find('/') != std::string_view::npos) return false;
  auto path = Assets::Resolve("scenes/" + std::string(name) + ".json");
  return path && std::filesystem::exists(*path);
}

void SceneManager::LoadScene(std::string_view name) {
  // Without a current engine the request is dropped silently.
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

namespace {
SceneManager::LayoutChooser& Chooser() {
  static SceneManager::LayoutChooser chooser;  // a function-local static: safe to set from static initialisers
  return chooser;
}
}  // namespace

void SceneManager::SetLayoutChooser(LayoutChooser chooser) { Chooser() = std::move(chooser); }

void SceneManager::ApplyLayout(std::string_view sceneName, nlohmann::json& scene, const std::string& file) {
  // The chooser is asked only for scenes that list layouts, and calling an empty std::function
  // would throw.
  if (!scene.is_object() || !scene.contains("layouts") || !Chooser()) return;
  const std::string layout = Chooser()(sceneName);
  if (layout.empty()) return;
  const nlohmann::json& layouts = scene["layouts"];
  if (!layouts.is_object() || !layouts.contains(layout)) return;
  const std::string where = file + ": /layouts/" + layout;
  if (!layouts[layout].is_string()) {
    Debug::LogError(where + ": expected the path of a layout file");
    return;
  }
  const std::string layoutFile = layouts[layout].get<std::string>();
  std::optional<nlohmann::json> j = Assets::LoadJson(layoutFile);
  if (!j) return;  // LoadJson named the file and the fault
  if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
    Debug::LogError(layoutFile + ": /objects: a layout needs a list of objects; the scene keeps its own");
    return;
  }
  nlohmann::json& own = scene["objects"];
  // Built beside the old list because shared entries are copied out of `own`, which must stay
  // whole until the loop ends.
  nlohmann::json objects = nlohmann::json::array();
  const nlohmann::json& list = (*j)["objects"];
  for (size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    if (!entry.is_object() || !entry.contains("sceneObject")) {
      objects.push_back(entry);
      continue;
    }
    const nlohmann::json& wanted = entry["sceneObject"];
    const nlohmann::json* found = nullptr;
    // The first root object with the wanted name is taken; a scene without an object list matches
    // nothing, so the shared entry is logged and left out.
    if (wanted.is_string() && own.is_array())
      for (const nlohmann::json& o : own)
        if (o.is_object() && o.contains("name") && o["name"] == wanted) {
          found = &o;
          break;
        }
    if (found)
      objects.push_back(*found);
    else
      Debug::LogError(layoutFile + ": /objects/" + std::to_string(i) + ": the scene '" + std::string(sceneName) +
                      "' has no root object " + wanted.dump() + "; left out");
  }
  own = std::move(objects);
  Debug::Log("LoadScene: '" + std::string(sceneName) + "' in its " + layout + " layout");
}

Scene SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  return e ? e->activeScene() : Scene{};
}

}  // namespace tv
