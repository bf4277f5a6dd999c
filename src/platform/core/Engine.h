#pragma once
// Engine: the world of one run. It owns every object, the clock, the scheduler, the routines and the systems, and
// runs the frame pipeline described in docs/frame.md. One Engine exists at a time (tests make one per test).
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Coroutine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneManager.h"

namespace tv {

class GameObject;
class Component;
class Template;

struct EngineConfig {
  double frameDelta = 1.0 / 60.0;   ///< Step() advances the clock by this (headless runs, tests)
  double maxFrameDelta = 0.1;       ///< real-time frames are capped to this
  uint32_t seed = 1;                ///< the one random generator's seed
  std::filesystem::path assets;     ///< empty: $TORVALINE_ASSETS or the source tree's assets/
  std::optional<std::filesystem::path> prefsFile;  ///< none: prefs stay in memory (tests)
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current() { return current_; }

  /// One frame of `frameDelta` seconds (unscaled).
  void Step() { Step(config_.frameDelta); }
  void Step(double unscaledDelta);
  void RunFrames(int frames);
  void RunSeconds(double seconds);

  /// Loads a scene right away (start-up and tests). False, with a log line, when it is missing or unreadable.
  bool LoadSceneNow(std::string_view name);
  /// Loads scene `name` from `text` (the contents its file would have) right away, as LoadSceneNow does; the file
  /// itself is not read. Errors name "scenes/NAME.json" and the place.
  bool LoadSceneText(std::string_view name, std::string_view text);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class S> S* GetSystem() const {
    for (auto& s : systems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }

  /// Called at the render stage of every frame (the window and the screenshot mode draw there).
  std::function<void()> renderHook;
  /// Called after every frame (the script runner acts there, before the next frame's input).
  std::function<void()> frameHook;
  /// Called by every scene load once the old scene is gone, before the new scene's objects are made and wake.
  std::function<void()> sceneLoadHook;

  const EngineConfig& config() const { return config_; }
  Scheduler& scheduler() { return scheduler_; }
  const Scene& activeScene() const { return activeScene_; }

  // Used by GameObject/Component/Object and the loaders.
  void RegisterObject(GameObject* go);
  void RegisterComponent(Component* c);
  void QueueStart(Component* c);
  void ScheduleDestroy(Object* obj, float delay);
  void RequestSceneLoad(std::string name);
  const std::vector<GameObject*>& allObjects() const { return objects_; }
  /// `go` changes its tag from `from` to `to` (GameObject::SetTag).
  void RetagObject(GameObject* go, std::string_view from, std::string_view to);
  /// The objects that took `tag` (dead ones until the end of the frame), or null when none ever did.
  const std::vector<GameObject*>* TaggedObjects(std::string_view tag) const;
  std::vector<GameObject*> RootObjects() const;
  uint64_t StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, uint64_t id);
  void StopRoutines(const Component* owner);
  size_t routineCount() const { return routines_.size(); }

 private:
  struct Running {
    uint64_t id;
    Handle<Component> owner;
    std::coroutine_handle<Routine::promise_type> handle;
  };
  struct TimedDestroy {
    double due;
    uint64_t seq;
    Handle<Object> target;
  };

  void RunStarts();
  void RunFixedSteps();
  void Dispatch(void (Component::*callback)());
  void RunRoutines();
  void RunTimedDestroys();
  void FlushDestroys();
  void DestroyNow(Object* obj);
  static void MarkSubtree(GameObject* go);
  void CollectGarbage();
  bool PerformSceneLoad(const std::string& name);
  bool LoadSceneJson(const std::string& name, const std::string& file, std::optional<nlohmann::json> j);
  bool StepRoutine(Running& r);
  void UnloadScene(bool keepAlive);

  static inline Engine* current_ = nullptr;

  EngineConfig config_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<GameObject*> objects_;                 // every object in creation order (owned; null once destroyed)
  std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;  // by tag, in tagging order; no "Untagged"
  std::vector<Component*> dispatch_;                 // components in creation order (null once destroyed)
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Object*> destroyQueue_;                // marked this frame, callbacks and release at the end
  std::vector<Object*> graveyard_;                   // memory released at the end of the frame
  bool objectsDirty_ = false;
  std::vector<TimedDestroy> timedDestroys_;
  uint64_t destroySeq_ = 0;
  Scheduler scheduler_;
  std::vector<Running> routines_;
  uint64_t nextRoutineId_ = 1;
  double fixedAccumulator_ = 0;
  std::optional<std::string> pendingScene_;
  Scene activeScene_;
  bool quitRequested_ = false;
  uint64_t resuming_ = 0;       // the routine being resumed right now
  bool stopResuming_ = false;   // it asked to be stopped while running
  bool dispatchDirty_ = false;
};

}  // namespace tv
