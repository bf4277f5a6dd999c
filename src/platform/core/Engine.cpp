/*
 * Runs the world of one engine: Step advances the shared clock, then takes input, callbacks,
 * routines, destruction, scene loading and rendering through a fixed order. Component callbacks go
 * through one list in creation order, whose slots are nulled during the frame and compacted at its
 * end. Destruction has three stages: objects are marked and queued at once, get their callbacks in
 * FlushDestroys, and are freed in CollectGarbage. Routines are chains of coroutine frames, of
 * which only the innermost is resumed. A scene load compiles the new scene completely before it
 * unloads the old one.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace tv {

namespace detail {
namespace {
// A function-local static is built on first use, so static initialisers in other source files can
// register before this file's own globals are set up.
std::vector<SystemFactory>& factories() {
  static std::vector<SystemFactory> f;
  return f;
}
}  // namespace
// The returned count only gives TV_ENGINE_SYSTEM a value to initialise a static with, which is
// what makes the registration run at program start.
int RegisterSystemFactory(SystemFactory f) {
  factories().push_back(std::move(f));
  return static_cast<int>(factories().size());
}
}  // namespace detail

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;  // a slow frame must not spiral into ever more physics steps
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  assert(!current_ && "only one Engine may exist at a time");
  current_ = this;
  // Clock, asset root, random state, prefs, input and screen are shared by the whole process, so
  // each new engine sets them again; otherwise a second engine would start with the first one's
  // time and input.
  Time::clock = Clock{};
  Assets::SetRoot(config_.assets);  // always: an earlier engine's folder must not leak into this one
  Random::InitState(config_.seed);
  if (config_.prefsFile)
    PlayerPrefs::Open(*config_.prefsFile);
  else
    PlayerPrefs::UseMemoryOnly();
  InputFeed::Reset();
  Screen::Reset();
  auto list = detail::factories();
  // Registration order depends on the order in which source files are initialised, which C++
  // leaves open. Sorting by `order`, then by name, gives the same system order in every build.
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.order != b.order ? a.order < b.order : a.name < b.name; });
  for (auto& f : list) systems_.push_back(f.create());
}

Engine::~Engine() {
  // Goes first, while the systems, the scheduler and `current_` are still there for the OnDisable
  // and OnDestroy callbacks it triggers.
  UnloadScene(false);
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  scheduler_.Clear();
  PlayerPrefs::FlushIfDirty();
  systems_.clear();
  ObjectRegistry::Clear();
  Resources::ClearCache();
  Assets::SetRoot({});  // what runs after this engine reads the default folder again
  current_ = nullptr;
}

// ---- registration ----------------------------------------------------------------------------------------

void Engine::RegisterObject(GameObject* go) { objects_.push_back(go); }

// Untagged objects are not indexed, so a change from or to kUntagged touches one list at most. A
// list that becomes empty stays in the map, which is why TaggedObjects can return an empty list as
// well as null.
void Engine::RetagObject(GameObject* go, std::string_view from, std::string_view to) {
  if (from != GameObject::kUntagged)
    if (auto it = tagged_.find(from); it != tagged_.end()) std::erase(it->second, go);
  if (to == GameObject::kUntagged) return;
  auto it = tagged_.find(to);
  if (it == tagged_.end()) it = tagged_.emplace(std::string(to), std::vector<GameObject*>{}).first;
  it->second.push_back(go);
}

const std::vector<GameObject*>* Engine::TaggedObjects(std::string_view tag) const {
  auto it = tagged_.find(tag);
  return it == tagged_.end() ? nullptr : &it->second;
}

void Engine::RegisterComponent(Component* c) {
  // The component remembers its slot so that FlushDestroys can null it without a search.
  // CollectGarbage renumbers the slots after compacting.
  c->dispatchIndex_ = static_cast<int32_t>(dispatch_.size());
  dispatch_.push_back(c);
}

void Engine::QueueStart(Component* c) { pendingStart_.push_back(c); }

// Returns a copy, so a caller such as UnloadScene can destroy objects while walking it.
std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* go : objects_)
    if (go && go->IsAlive() && !go->transform()->parent()) out.push_back(go);
  return out;
}

// ---- the frame ---------------------------------------------------------------------------------------------

void Engine::Step(double unscaledDelta) {
  // With a maxFrameDelta of 0.1, a hitch of 0.25 s counts as 0.1 s, and a negative delta becomes
  // 0. All clock values below derive from the clamped one.
  unscaledDelta = std::clamp(unscaledDelta, 0.0, config_.maxFrameDelta);
  Clock& c = Time::clock;
  // Counted before any stage runs: a routine that began waiting in frame 10 sees 11 here and may
  // go on.
  c.frameCount++;
  c.unscaledDeltaTime = unscaledDelta;
  c.unscaledTime += unscaledDelta;
  c.deltaTime = unscaledDelta * c.timeScale;
  c.time += c.deltaTime;

  InputFeed::BeginFrame();                        // 1. input
  for (auto& s : systems_) s->AfterInput();       //    network: received messages are dispatched
  RunStarts();                                    // 2. Start of new components, in creation order
  RunFixedSteps();                                // 3. FixedUpdate + systems' FixedStep (physics, contacts)
  Dispatch(&Component::Update);                   // 4. Update
  scheduler_.RunDue(c.time, c.frameCount);        // 5. due delayed calls
  RunRoutines();                                  // 6. routines
  for (auto& s : systems_) s->Update(static_cast<float>(c.deltaTime));  // 7. animation, navigation, audio
  Dispatch(&Component::LateUpdate);               // 8. LateUpdate
  for (auto& s : systems_) s->LateUpdate(static_cast<float>(c.deltaTime));
  RunTimedDestroys();                             // 9. destroys: callbacks, then release
  FlushDestroys();
  if (pendingScene_) {                            // 10. scene load
    // The request is taken out before the load, so a scene requested by an Awake of the new scene
    // stays pending for the next frame.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    PerformSceneLoad(name);
  }
  if (renderHook) renderHook();                   // 11. render
  CollectGarbage();
  PlayerPrefs::FlushIfDirty();
  for (auto& s : systems_) s->FrameEnd();         //    network: the frame's messages are sent
  if (frameHook) frameHook();
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
  // The tolerance absorbs rounding in the summed deltas; without it, a sum that falls a hair short
  // of the end would cost one extra frame.
  const double end = Time::clock.unscaledTime + seconds - 1e-9;
  while (Time::clock.unscaledTime < end && !quitRequested_) Step();
}

void Engine::RunStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Handle<Component>> batch;
    // A Start may create components, which queue into the emptied list; the outer loop then starts
    // them in this same frame.
    batch.swap(pendingStart_);
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c || c->started_ || !c->awake_ || !c->enabled_ || !c->activeInHierarchy()) continue;
      // Set before the call, so a component queued twice is started once.
      c->started_ = true;
      c->Start();
      c->RefreshRunnable();
    }
  }
}

void Engine::RunFixedSteps() {
  Clock& c = Time::clock;
  // Frame time is saved up and spent in whole fixed steps. With a fixedDeltaTime of 0.02, a delta
  // of 0.05 runs two steps and carries 0.01 into the next frame.
  fixedAccumulator_ += c.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= c.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= c.fixedDeltaTime;
    ++steps;
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    Dispatch(&Component::FixedUpdate);
    for (auto& s : systems_) s->FixedStep(static_cast<float>(c.fixedDeltaTime));
    c.inFixedStep = false;
  }
  // After a capped frame, at most one step's worth of time is carried over and the rest is
  // dropped. At 0.02 per step, a delta of 0.2 owes ten steps: eight run, and the remaining 0.04 is
  // cut to 0.02.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, c.fixedDeltaTime);
}

void Engine::Dispatch(void (Component::*callback)()) {
  // Components created during the pass wait for the next frame (they have not started yet anyway).
  const size_t n = dispatch_.size();
  // Walks by index because a callback may add components and reallocate the vector. Slots of
  // destroyed components are null until CollectGarbage.
  for (size_t i = 0; i < n; ++i) {
    Component* c = dispatch_[i];
    if (c && c->runnable_) (c->*callback)();
  }
}

// ---- routines ----------------------------------------------------------------------------------------------

namespace {
using RoutineHandle = std::coroutine_handle<Routine::promise_type>;

// Frees `h` and every routine nested below it. A promise holds its child as a plain handle, so
// destroying the parent frame does not free the child. The link is read first because it lives
// inside the frame being destroyed.
void DestroyChain(RoutineHandle h) {
  while (h) {
    RoutineHandle child = h.promise().child;
    h.destroy();
    h = child;
  }
}

// The frame test comes first, so even WaitForSeconds(0) waits for the next frame and a predicate
// is not called in the frame that set it. An empty predicate counts as fulfilled. A Child wait is
// ready only without a child, as after awaiting an empty Routine.
bool Ready(const Routine::promise_type& p) {
  const Clock& c = Time::clock;
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Frame: return c.frameCount > p.waitFrame;
    case Routine::WaitKind::GameTime: return c.frameCount > p.waitFrame && c.time + 1e-9 >= p.wakeAt;
    case Routine::WaitKind::Realtime: return c.frameCount > p.waitFrame && c.unscaledTime + 1e-9 >= p.wakeAt;
    case Routine::WaitKind::Until: return c.frameCount > p.waitFrame && (!p.until || p.until());
    case Routine::WaitKind::Child: return !p.child;
  }
  return true;
}

// Resumes `h` and follows the chain: into a routine it starts awaiting, back to the parent when one finishes.
// True when the outermost routine has finished.
bool ResumeChain(RoutineHandle h) {
  for (;;) {
    h.resume();
    if (h.done()) {
      // Read before the child's frame is destroyed. The parent then forgets the child and resumes
      // in this same call, so returning from a nested routine costs no frame. The outermost frame
      // is left for the caller to destroy.
      RoutineHandle parent = h.promise().parent;
      if (!parent) return true;
      h.destroy();
      parent.promise().child = {};
      parent.promise().wait = Routine::WaitKind::None;
      h = parent;
      continue;
    }
    auto& p = h.promise();
    if (p.wait == Routine::WaitKind::Child && p.child) {
      // Routines are created suspended, so a newly awaited one is started here at once instead of
      // in the next frame.
      h = p.child;
      continue;
    }
    return false;
  }
}
}  // namespace

// Runs the body up to its first wait before returning; only a routine that is still waiting is
// kept for RunRoutines. Ids count up from 1, since 0 means "none".
uint64_t Engine::StartRoutine(Component* owner, Routine routine) {
  RoutineHandle h = routine.release();
  const uint64_t id = nextRoutineId_++;
  if (ResumeChain(h)) {  // finished without ever waiting
    h.destroy();
    return id;
  }
  routines_.push_back({id, owner, h});
  // Destroying a component looks for its routines only when it ever kept one.
  if (owner) owner->ranRoutine_ = true;
  return id;
}

bool Engine::StepRoutine(Running& r) {
  // The outer routines of a chain only wait for their child, so the condition to test is that of
  // the innermost one.
  RoutineHandle cur = r.handle;
  while (cur.promise().wait == Routine::WaitKind::Child && cur.promise().child) cur = cur.promise().child;
  if (!Ready(cur.promise())) return false;
  if (cur.promise().wait == Routine::WaitKind::Child) cur.promise().wait = Routine::WaitKind::None;
  return ResumeChain(cur);
}

void Engine::RunRoutines() {
  // Routines started during the pass have already run to their first wait, so they are stepped
  // from the next frame on. Entries are only emptied inside the loop and erased after it, which
  // keeps the indices valid.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineHandle h = routines_[i].handle;
    if (!h) continue;
    Component* owner = routines_[i].owner.get();
    // A routine whose owner is gone or inactive is ended for good, not paused.
    if (!owner || !owner->activeInHierarchy()) {
      DestroyChain(h);
      routines_[i].handle = {};
      continue;
    }
    // Tells StopRoutine and StopRoutines which routine is executing. Destroying a coroutine that
    // is not suspended is undefined behaviour, so they only set `stopResuming_` for it and the
    // frame is destroyed below.
    resuming_ = routines_[i].id;
    bool finished = StepRoutine(routines_[i]);
    resuming_ = 0;
    // `routines_` may have grown meanwhile; index again.
    Running& r = routines_[i];
    if (finished || stopResuming_) {
      DestroyChain(r.handle);
      r.handle = {};
      stopResuming_ = false;
    }
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

void Engine::StopRoutine(Component* owner, uint64_t id) {
  for (auto& r : routines_) {
    if (r.id != id || !r.handle) continue;
    if (id == resuming_) {
      stopResuming_ = true;  // destroyed once it suspends
    } else {
      DestroyChain(r.handle);
      // Emptied, not erased, because RunRoutines may be walking the list by index.
      r.handle = {};
    }
  }
}

void Engine::StopRoutines(const Component* owner) {
  if (owner && !owner->ranRoutine_) return;
  for (auto& r : routines_) {
    if (!r.handle || r.owner.get() != owner) continue;
    if (r.id == resuming_) {
      stopResuming_ = true;
    } else {
      DestroyChain(r.handle);
      r.handle = {};
    }
  }
}

// ---- destruction -------------------------------------------------------------------------------------------

void Engine::ScheduleDestroy(Object* obj, float delay) {
  // The due time is in game time, so a delayed destroy is held while the time scale is 0. A delay
  // of zero or less marks the object right away.
  if (delay > 0) {
    timedDestroys_.push_back({Time::clock.time + delay, destroySeq_++, Handle<Object>(obj)});
    return;
  }
  DestroyNow(obj);
}

// Only marks; callbacks and freeing come later. Parts that are already dead are skipped, so a
// child destroyed earlier is not marked twice.
void Engine::MarkSubtree(GameObject* go) {
  for (auto& c : go->components()) {
    if (!c->IsAlive()) continue;
    c->MarkForDestroy();
  }
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->IsAlive()) MarkSubtree(child->gameObject());
  go->MarkDestroyed();
}

void Engine::DestroyNow(Object* obj) {
  // A second Destroy of the same object ends here, which keeps it from being queued twice.
  if (!obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    MarkSubtree(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroy: a Transform cannot be destroyed on its own (destroy its GameObject) on " + c->name());
      return;
    }
    c->MarkForDestroy();
  }
  destroyQueue_.push_back(obj);
}

void Engine::RunTimedDestroys() {
  if (timedDestroys_.empty()) return;
  const double now = Time::clock.time;
  std::vector<TimedDestroy> due;
  // Entries whose target has died are dropped, those not yet due stay, and the rest move to `due`.
  std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
    if (d.due > now + 1e-9 && d.target) return false;
    if (d.target) due.push_back(d);
    return true;
  });
  // Equal due times fall back to request order: a delay of 2 asked for at time 3 goes before a
  // delay of 1 asked for at time 4.
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due)
    if (Object* o = d.target.get()) DestroyNow(o);
}

namespace {
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

void Engine::FlushDestroys() {
  // Callbacks may destroy further objects; these form a new batch, handled in the same flush.
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    batch.swap(destroyQueue_);
    for (Object* obj : batch) {
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Objects put under it after its Destroy (a pointer taken earlier is still valid), or by its own
        // OnDisable/OnDestroy, go with it: each pass marks the newcomers and calls their callbacks.
        std::vector<GameObject*> subtree;
        std::unordered_set<const GameObject*> known;  // lookups only
        // `called` counts the objects whose callbacks have run. If a parent with two children
        // gains one more in OnDestroy, the passes bring it to 3, then 4, and the third pass finds
        // nothing new and ends the loop.
        for (size_t called = 0;;) {
          std::vector<GameObject*> now;
          CollectSubtree(go, now);
          for (GameObject* g : now)
            if (known.insert(g).second) {
              if (g->IsAlive()) MarkSubtree(g);
              subtree.push_back(g);
            }
          if (called == subtree.size()) break;
          for (; called < subtree.size(); ++called) {
            GameObject* g = subtree[called];
            // Indexed, with the size read again each time, because a callback may add components
            // to this object.
            for (size_t i = 0; i < g->components().size(); ++i) {
              Component* c = g->components()[i].get();
              if (c->IsAlive()) c->MarkForDestroy();  // added during the callbacks
              c->EndForDestroy();
              StopRoutines(c);
            }
          }
        }
        // Comes after the callbacks, which can still see the parent. It also keeps a parent
        // destroyed later in the queue from collecting this subtree a second time.
        go->transform()->DetachFromParent();
        for (GameObject* g : subtree) {
          for (auto& c : g->components())
            if (c->dispatchIndex_ >= 0) dispatch_[c->dispatchIndex_] = nullptr, dispatchDirty_ = true;
          graveyard_.push_back(g);
        }
        objectsDirty_ = true;
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        c->EndForDestroy();
        StopRoutines(c);
        if (c->dispatchIndex_ >= 0) dispatch_[c->dispatchIndex_] = nullptr, dispatchDirty_ = true;
        graveyard_.push_back(c->gameObject()->DetachComponent(c));
      }
    }
  }
}

void Engine::CollectGarbage() {
  if (objectsDirty_) {
    // All lists drop their dead entries before anything is deleted, since the test reads the
    // object itself.
    std::erase_if(objects_, [](GameObject* g) { return !g->IsAlive(); });
    for (auto& [tag, list] : tagged_) std::erase_if(list, [](GameObject* g) { return !g->IsAlive(); });
    objectsDirty_ = false;
  }
  if (dispatchDirty_) {
    std::erase(dispatch_, nullptr);
    for (size_t i = 0; i < dispatch_.size(); ++i) dispatch_[i]->dispatchIndex_ = static_cast<int32_t>(i);
    dispatchDirty_ = false;
  }
  if (!graveyard_.empty()) {
    std::vector<Object*> dead;
    dead.swap(graveyard_);
    for (Object* o : dead) delete o;
  }
}

// ---- scenes ------------------------------------------------------------------------------------------------

void Engine::RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }

void Engine::UnloadScene(bool keepAlive) {
  // Roots are enough, since DestroyNow marks everything below them. Only the root's keepAlive flag
  // is consulted, and it covers the whole subtree.
  for (GameObject* go : RootObjects())
    if (!keepAlive || !go->keepAlive()) DestroyNow(go);
  FlushDestroys();
  CollectGarbage();
}

bool Engine::LoadSceneNow(std::string_view name) { return PerformSceneLoad(std::string(name)); }

bool Engine::PerformSceneLoad(const std::string& name) {
  const std::string file = "scenes/" + name + ".json";
  // The name becomes part of a path: "level1" gives "scenes/level1.json", while "a/b" is refused
  // before any file is read.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    Debug::LogError("LoadScene: '" + name + "' is not a scene name");
    return false;
  }
  return LoadSceneJson(name, file, Assets::LoadJson(file));
}

bool Engine::LoadSceneText(std::string_view name, std::string_view text) {
  const std::string file = "scenes/" + std::string(name) + ".json";
  std::string error;
  std::optional<nlohmann::json> j = JsonReader::Parse(text, file, error);
  if (!j) Debug::LogError(error);
  return LoadSceneJson(std::string(name), file, std::move(j));
}

bool Engine::LoadSceneJson(const std::string& name, const std::string& file, std::optional<nlohmann::json> j) {
  if (!j) {
    Debug::LogError("LoadScene: scene '" + name + "' is missing or unreadable; staying in the current scene");
    return false;
  }
  if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
    Debug::LogError(file + ": /objects: a scene needs a list of objects; staying in the current scene");
    return false;
  }
  SceneManager::ApplyLayout(name, *j, file);
  // Compiled before the current scene goes, so that a scene that cannot be read leaves it in place.
  nlohmann::json& objects = (*j)["objects"];  // compiled plans point into it: it lives until the load is done
  std::vector<TemplateNode> nodes;
  try {
    for (size_t i = 0; i < objects.size(); ++i) {
      // Position of the object for error messages; the third one is "/objects/2".
      const std::string where = "/objects/" + std::to_string(i);
      ExpandTemplates(objects[i], file, where);
      nodes.push_back(CompileNode(objects[i], file, where));
    }
  } catch (const std::exception& e) {  // nothing in a data file may stop the game
    Debug::LogError(file + ": " + e.what() + "; staying in the current scene");
    return false;
  }
  UnloadScene(true);
  Time::clock.levelLoadTime = Time::clock.time;
  activeScene_ = Scene{name, SceneManager::BuildIndexOf(name)};
  if (sceneLoadHook) sceneLoadHook();

  LoadContext ctx;
  ctx.file = file;
  ctx.roots = RootObjects();  // keep-alive objects can be referred to as well
  std::vector<GameObject*> built;
  for (auto& node : nodes) {
    GameObject* go = BuildNode(node, nullptr, ctx);
    built.push_back(go);
    ctx.roots.push_back(go);
  }
  // Runs once all objects are built, so a fixup can reach one that comes later in the scene.
  for (auto& f : ctx.fixups) f();
  // An earlier Awake may have destroyed a later object, hence the check. Start follows in the next
  // Step, through RunStarts.
  for (GameObject* go : built)
    if (go->IsAlive()) go->RunAwake();
  for (auto& s : systems_) s->OnSceneLoaded();
#ifdef __GLIBC__
  // The old scene, the new one's JSON and the navigation build (on worker threads, with arenas of their own) leave
  // free memory scattered between live blocks; handed back now, a game that reloads for hours keeps its footprint.
  malloc_trim(0);
#endif
  return true;
}

}  // namespace tv
