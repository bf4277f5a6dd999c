// Fuzz target: the input as a scene and as a template (which may name a shipped base or shipped templates), loaded
// into one live engine with every component of the game registered; what loads is made, stepped one frame and
// destroyed. Bad data must give log lines, never a crash, a sanitizer report or a leak.
//
// With FUZZ_DICT_OUT=FILE the program writes a libFuzzer dictionary of the reflection tables' type and field
// names (and the loaders' own keys) to FILE and exits.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace {

using namespace tv;

void WriteDictionary(const char* path) {
  std::set<std::string> words = {"objects", "components", "children", "template", "base", "type", "name", "tag",
                                 "layer", "active", "keepAlive", "position", "rotation", "scale", "enabled",
                                 "remove", "comment"};
  for (const TypeInfo* t : TypeRegistry::All()) {
    words.insert(t->name);
    for (const FieldInfo& f : t->fields) words.insert(f.name);
  }
  std::ofstream out(path);
  for (const std::string& w : words) {
    std::string escaped;
    for (char c : w) {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    out << "\"\\\"" << escaped << "\\\"\"\n";
  }
}

// Destroys every object, keep-alive ones too, and lets the frame release them.
void Clear(Engine& engine) {
  for (GameObject* go : engine.RootObjects()) Object::Destroy(go);
  engine.Step();
}

// Lives to the end of the process, never destroyed: the engine's caches are statics of their own files, and
// destroying it during exit would reach some that are already gone.
Engine* TheEngine() {
  static Engine* engine = new Engine(EngineConfig{});  // the shipped assets; prefs in memory
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (const char* dict = std::getenv("FUZZ_DICT_OUT")) {
    WriteDictionary(dict);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  log.Clear();
  Engine& engine = *TheEngine();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Time::clock.timeScale = 1;  // a component of the last input may have paused the game
  if (engine.LoadSceneText("Fuzz", text)) engine.Step();
  Clear(engine);

  if (std::shared_ptr<const Template> t = Resources::TemplateFromText("Fuzz/Input", text)) {
    Instantiate(t.get());
    engine.Step();
  }
  Clear(engine);
  // Templates the input named stay cached like any game's; dropping them keeps the fuzzer's memory flat.
  Resources::UnloadUnusedAssets();
  return 0;
}
