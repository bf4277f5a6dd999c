// The order of lifecycle callbacks across objects, and handles across destroys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {
namespace {

// Shared record of callbacks in the order they ran. Tests clear it midway to drop the setup's
// callbacks and compare only what follows.
std::vector<std::string> calls;

// Writes its object's name and the callback to the shared record, which makes the order across
// several objects a plain list that can be compared.
class Probe : public Component {
 public:
  // A spawn flag must be set before its callback runs. On an active object Awake runs inside
  // AddComponent, so a caller who needs the flag there has to add the component while the object
  // is inactive.
  bool spawnInAwake = false;
  bool spawnInStart = false;
  void Awake() override {
    calls.push_back(name() + ".Awake");
    if (spawnInAwake) Spawn(name() + "/awakeChild");
  }
  void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
  void Start() override {
    calls.push_back(name() + ".Start");
    // The child's Awake and OnEnable are recorded while this Start is still on the stack, directly
    // after the parent's own entry.
    if (spawnInStart) Spawn(name() + "/startChild");
  }
  void Update() override { calls.push_back(name() + ".Update"); }
  void LateUpdate() override { calls.push_back(name() + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(name() + ".OnDestroy"); }

  static Probe* Spawn(const std::string& name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    // The active state is set before the component is added. The other way round, an object meant
    // to be inactive would already have received Awake and OnEnable.
    go->SetActive(active);
    return go->AddComponent<Probe>();
  }
};

TV_COMPONENT(Probe, Component) {}

// Each test gets a fresh engine, because gtest builds a new fixture object per test. The record is
// a global and has to be cleared by hand.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Engine engine;
};

TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  Probe::Spawn("A");
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  calls.clear();
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedInAwakeAndStartStartInTheSameStartPass) {
  Probe::Spawn("A");
  // A child spawned by Start starts in the same frame, before anyone's Update.
  GameObject* b = GameObject::Create("B");
  // B stays inactive until its flag is set, so none of its callbacks can run on a half-prepared
  // probe.
  b->SetActive(false);
  auto* pb = b->AddComponent<Probe>();
  pb->spawnInStart = true;
  b->SetActive(true);
  calls.clear();
  engine.Step();
  // The child joins the Start pass that is already running, after B. The phases then go over all
  // three objects in creation order, and no Update comes before the last Start.
  std::vector<std::string> expect = {"A.Start", "B.Start", "B/startChild.Awake", "B/startChild.OnEnable",
                                     "B/startChild.Start", "A.Update", "B.Update", "B/startChild.Update",
                                     "A.LateUpdate", "B.LateUpdate", "B/startChild.LateUpdate"};
  EXPECT_EQ(calls, expect);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  Probe* p = Probe::Spawn("A", /*active=*/false);
  // AddComponent on an inactive object: nothing runs yet.
  EXPECT_TRUE(calls.empty());
  engine.Step();
  EXPECT_TRUE(calls.empty());
  // Activation and the step are checked as one sequence: the callbacks held back since
  // AddComponent come first, then the normal first frame.
  p->gameObject()->SetActive(true);
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
  Probe* parent = Probe::Spawn("P");
  Probe* child = Probe::Spawn("C");
  child->transform()->SetParent(parent->transform());
  engine.Step();
  calls.clear();
  parent->gameObject()->SetActive(false);
  // Both callbacks come during SetActive itself, parent first, without waiting for a step.
  EXPECT_EQ(calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  // The child's own flag is untouched. It is inactive only through its parent, so the two queries
  // differ.
  EXPECT_TRUE(child->gameObject()->activeSelf());
  calls.clear();
  engine.Step();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(GameObject::Find("C"), nullptr) << "Find sees active objects only";
}

TEST_F(Lifecycle, DestroyedObjectReadsAsGoneAtOnceAndIsFreedAtFrameEnd) {
  Probe* p = Probe::Spawn("A");
  Handle<Probe> h(p);
  Handle<GameObject> go(p->gameObject());
  engine.Step();
  calls.clear();
  // Handles go false at once, while the raw pointer can still be read until the step below frees
  // the object. After that step p must not be used.
  Object::Destroy(p->gameObject());
  EXPECT_FALSE(h);
  EXPECT_FALSE(go);
  EXPECT_EQ(p->name(), "A") << "memory stays valid until the end of the frame";
  EXPECT_TRUE(calls.empty()) << "OnDisable/OnDestroy come at the end of the frame";
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateSkipsTheVictimsUpdateThatFrame) {
  struct Killer : Component {
    Handle<GameObject> victim;
    void Update() override { Object::Destroy(victim.get()); }
  };
  auto* killer = GameObject::Create("K")->AddComponent<Killer>();
  // The killer is created first and so updates first. The victim's OnDestroy still arrives within
  // the same step, at the end of the frame.
  killer->victim = Probe::Spawn("V")->gameObject();
  engine.Step();  // K.Update runs before V.Update (creation order) and destroys V
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "V.Update"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "V.OnDestroy"), 1);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  Probe* p = Probe::Spawn("A");
  Handle<Probe> h(p);
  // The checks fall at about 0.4 and 0.6 seconds of game time, one on each side of the 0.5 delay,
  // with enough margin that the frame length does not matter.
  Object::Destroy(p->gameObject(), 0.5f);
  engine.RunSeconds(0.4);
  EXPECT_TRUE(h);
  engine.RunSeconds(0.2);
  EXPECT_FALSE(h);
}

TEST_F(Lifecycle, StaleHandleNeverResolvesToANewObjectInTheSameSlot) {
  Probe* a = Probe::Spawn("A");
  Handle<Probe> stale(a);
  Object::Destroy(a->gameObject());
  engine.Step();
  // Twenty new objects give the freed slot a good chance of being used again. Even then the old
  // handle must stay empty and not point at one of them.
  for (int i = 0; i < 20; ++i) Probe::Spawn("N" + std::to_string(i));
  EXPECT_FALSE(stale);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Probe* p = Probe::Spawn("A");
  engine.Step();
  calls.clear();
  // Passing the component instead of its object removes just that component: it gets its closing
  // callbacks, and the object can still be found by name.
  Object::Destroy(p);
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_NE(GameObject::Find("A"), nullptr);
  EXPECT_EQ(GameObject::Find("A")->GetComponent<Probe>(), nullptr);
}

TEST_F(Lifecycle, ObjectsPutUnderADyingObjectGoWithIt) {
  // A unit dies; later that frame an effect is spawned under it (its pointer is still valid), and its own
  // OnDestroy drops a wreck under itself. Both go with it: nothing outlives the memory of its parent.
  struct LeavesWreck : Component {
    // Runs while Unit is already being torn down, so the wreck appears in the middle of the
    // cleanup and must be picked up by that same pass.
    void OnDestroy() override { Probe::Spawn("Wreck")->transform()->SetParent(transform()); }
  };
  GameObject* unit = GameObject::Create("Unit");
  unit->AddComponent<LeavesWreck>();
  engine.Step();
  calls.clear();
  Object::Destroy(unit);
  // Created after Destroy was called on the unit. A list of children gathered at the time of that
  // call would miss it.
  Probe* effect = Probe::Spawn("Effect");
  effect->transform()->SetParent(unit->transform());
  Handle<GameObject> effectObject(effect->gameObject());
  engine.Step();
  EXPECT_FALSE(effectObject);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Effect.OnDestroy"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Wreck.OnDestroy"), 1);
  // Nothing may stay registered after the step: the unit, the effect and the wreck are all gone
  // from the engine's list.
  EXPECT_TRUE(engine.allObjects().empty()) << "a freed object is still listed";
  EXPECT_EQ(GameObject::Find("Wreck"), nullptr);
}

TEST_F(Lifecycle, ChildLeavingItsParentInOnDisableDoesNotDerailTheDeactivation) {
  // A child that detaches itself when switched off (an effect left behind) must not make its siblings miss
  // their OnDisable.
  struct LeavesOnDisable : Component {
    void OnDisable() override { transform()->SetParent(nullptr); }
  };
  GameObject* parent = GameObject::Create("Parent");
  // This child comes first on purpose. When it leaves during the walk over the children, Second
  // moves into its place, and a walk by index over the live list would step past it.
  GameObject::Create("First", parent->transform())->AddComponent<LeavesOnDisable>();
  Probe* second = Probe::Spawn("Second");
  second->transform()->SetParent(parent->transform());
  Probe* third = Probe::Spawn("Third");
  third->transform()->SetParent(parent->transform());
  engine.Step();
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Second.OnDisable"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Third.OnDisable"), 1);
  // Third never left its parent, so it must end up inactive as well.
  EXPECT_FALSE(third->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace tv
