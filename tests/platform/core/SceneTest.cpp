// Scenes and templates from JSON: fields, references, derivation, keep-alive objects and load errors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

// Filled from the JSON objects inside a "slots" list. A key that is left out keeps the member's
// default, so {"label": "y"} leaves count at 0.
struct Slot {
  std::string label;
  int count = 0;
  static void ReflectFields(StructFields<Slot>& f) {
    f.Field("label", &Slot::label);
    f.Field("count", &Slot::count);
  }
};

// Holds one field for each kind of value these tests load: numbers, text, vector, colour, object
// and component references, a template and a list of structs.
class Unit : public Component {
 public:
  int lives = 1;
  float speed = 0;
  std::string title;
  glm::vec3 offset{0};
  Color tint{1};
  Handle<GameObject> target;
  Handle<Unit> buddy;
  Prefab summon;
  std::vector<Slot> slots;
  // Not registered as a field; Awake adds one entry per run, which shows both how often it ran and
  // whether `buddy` was already resolved by then.
  std::vector<std::string> awakeSaw;
  void Awake() override { awakeSaw.push_back(buddy ? "buddy" : "no buddy"); }
};

// These strings are the keys accepted in JSON. A key that is not registered, such as "wings"
// below, is logged as an unknown field.
TV_COMPONENT(Unit, Component) {
  t.Field("lives", &Unit::lives);
  t.Field("speed", &Unit::speed);
  t.Field("title", &Unit::title);
  t.Field("offset", &Unit::offset);
  t.Field("tint", &Unit::tint);
  t.Field("target", &Unit::target);
  t.Field("buddy", &Unit::buddy);
  t.Field("summon", &Unit::summon);
  t.Field("slots", &Unit::slots);
}

// Engine on a temporary assets folder. The engine member is built before SetUp writes the files,
// so the tests rely on scenes and templates being read on demand, not at start-up.
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The position in this list is the build index: First is 0 and Second is 1.
    assets.Write("scenes/build.json", R"({"scenes": ["First", "Second"]})");
    // "summon" names the template it is written in, so loading Base meets a reference to Base
    // while it is still being read.
    assets.Write("resources/Units/Base.json", R"({"name": "Base", "tag": "Enemy",
      "components": [{"type": "Unit", "lives": 10, "speed": 2, "summon": "Units/Base"}],
      "children": [{"name": "Head", "position": [0, 2, 0]}]})");
    // "Head" is defined only in Base, so the target path can resolve only once the children of
    // both templates are merged.
    assets.Write("resources/Units/Archer.json", R"({"base": "Units/Base", "name": "Archer",
      "components": [{"type": "Unit", "lives": 5, "target": "Head"}],
      "children": [{"name": "Bow"}]})");
  }
  // Must stay above `engine`: members are initialised in declaration order and the engine's
  // initialiser calls assets.root().
  test::TempAssets assets;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.assets = assets.root()});
};

TEST(EngineAssets, AnEngineWithoutAFolderReadsTheDefaultOneWhateverTheLastEngineUsed) {
  const char* env = std::getenv("TORVALINE_ASSETS");
  // The expected default folder comes from this variable, so there is nothing to compare with when
  // it is unset or empty.
  if (!env || !*env) GTEST_SKIP() << "needs TORVALINE_ASSETS";
  {
    // The inner scope destroys the engine first and its folder after it, so the check that follows
    // runs with no engine alive.
    test::TempAssets other;
    Engine engine({.assets = other.root()});
    EXPECT_EQ(Assets::Root(), other.root());
  }
  EXPECT_EQ(Assets::Root(), std::filesystem::path(env)) << "code between engines reads the default folder";
  Engine engine;
  EXPECT_EQ(Assets::Root(), std::filesystem::path(env));
}

TEST_F(Loading, DerivedTemplateMergesComponentsAndChildren) {
  const Template* t = Resources::LoadTemplate("Units/Archer");
  ASSERT_NE(t, nullptr);
  GameObject* go = Instantiate(t, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
  auto* u = go->GetComponent<Unit>();
  ASSERT_NE(u, nullptr);
  // Components of the same type merge field by field: lives is 5 from Archer, while speed, which
  // Archer does not mention, stays 2 from Base.
  EXPECT_EQ(u->lives, 5);
  EXPECT_EQ(u->speed, 2);
  EXPECT_EQ(go->tag(), "Enemy");
  EXPECT_NE(go->transform()->Find("Head"), nullptr);
  EXPECT_NE(go->transform()->Find("Bow"), nullptr);
  // The reference points at the Head of this instance, not at anything belonging to the template.
  EXPECT_EQ(u->target.get(), go->transform()->Find("Head")->gameObject());
  EXPECT_TRUE(u->summon) << "a template may refer to itself";
  EXPECT_FLOAT_EQ(go->transform()->Find("Head")->position().y, 2);
  EXPECT_EQ(Resources::LoadTemplate("Units/Archer"), t) << "cached";
}

TEST_F(Loading, SceneSetsFieldsResolvesPathsBeforeAwakeAndInstancesTemplates) {
  // A's "buddy" names an object that is listed after A, so paths can be resolved only when the
  // objects of the whole file exist, and Awake must wait for that.
  assets.Write("scenes/First.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Unit", "title": "first", "offset": [1,2,3], "tint": "#ff000080",
                                  "buddy": "B/Inner", "slots": [{"label": "x", "count": 2}, {"label": "y"}]}]},
    {"name": "B", "children": [{"name": "Inner", "components": [{"type": "Unit"}]}]},
    {"name": "Spawned", "template": "Units/Archer", "position": [5, 0, 0], "components": [{"type": "Unit", "lives": 99}]}
  ]})");
  ASSERT_TRUE(engine->LoadSceneNow("First"));
  auto* a = GameObject::Find("A")->GetComponent<Unit>();
  EXPECT_EQ(a->title, "first");
  EXPECT_EQ(a->offset, glm::vec3(1, 2, 3));
  // The last two hex digits are the alpha: 0x80 is 128, or about 0.502 of 255.
  EXPECT_NEAR(a->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(a->buddy.get(), GameObject::Find("B/Inner")->GetComponent<Unit>());
  EXPECT_EQ(a->awakeSaw, (std::vector<std::string>{"buddy"}));
  ASSERT_EQ(a->slots.size(), 2u);
  EXPECT_EQ(a->slots[0].count, 2);
  EXPECT_EQ(a->slots[1].label, "y");
  GameObject* s = GameObject::Find("Spawned");
  ASSERT_NE(s, nullptr);
  // Three layers apply in order: Base gives 10, Archer 5, and the scene's own entry 99.
  EXPECT_EQ(s->GetComponent<Unit>()->lives, 99);
  EXPECT_EQ(s->transform()->position().x, 5);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
}

TEST_F(Loading, BadEntriesAreLoggedWithFileAndLocationAndTheRestLoads) {
  assets.Write("scenes/First.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Nope"}, {"type": "Unit", "lives": "many", "wings": 2, "buddy": "Ghost"}]},
    {"name": "B", "template": "Units/Missing"},
    {"name": "C"}
  ]})");
  // Must exist before the load, since the messages are written during it.
  LogCapture capture;
  // Errors in single entries do not fail the load; the result is still true.
  ASSERT_TRUE(engine->LoadSceneNow("First"));
  // The location counts from 0, so /objects/0/components/1/lives is the second component of the
  // first object.
  EXPECT_TRUE(capture.Contains("scenes/First.json: /objects/0/components/0: unknown component type 'Nope'"));
  EXPECT_TRUE(capture.Contains("scenes/First.json: /objects/0/components/1/lives: expected an integer"));
  EXPECT_TRUE(capture.Contains("/objects/0/components/1/wings: unknown field 'wings' on Unit"));
  EXPECT_TRUE(capture.Contains("/objects/0/components/1/buddy: no object at path 'Ghost'"));
  EXPECT_TRUE(capture.Contains("resources/Units/Missing.json: file not found"));
  // A value of the wrong type is skipped, which leaves the member's default of 1.
  EXPECT_EQ(GameObject::Find("A")->GetComponent<Unit>()->lives, 1);
  EXPECT_NE(GameObject::Find("C"), nullptr);
}

TEST_F(Loading, MissingOrMalformedSceneKeepsTheCurrentOne) {
  assets.Write("scenes/First.json", R"({"objects": [{"name": "Kept"}]})");
  assets.Write("scenes/Broken.json", R"({"objects": [ {"name": )");
  ASSERT_TRUE(engine->LoadSceneNow("First"));
  LogCapture capture;
  // Three ways to fail: text cut off in the middle of an object, a file that does not exist, and a
  // name that climbs out of the scenes folder. Each returns false and leaves the live objects
  // alone.
  EXPECT_FALSE(engine->LoadSceneNow("Broken"));
  EXPECT_FALSE(engine->LoadSceneNow("Absent"));
  EXPECT_FALSE(engine->LoadSceneNow("../escape"));
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
  EXPECT_TRUE(capture.Contains("scenes/Broken.json: malformed JSON"));
}

TEST_F(Loading, SceneLoadAtFrameEndKeepsKeepAliveObjects) {
  assets.Write("scenes/First.json", R"({"objects": [{"name": "Music", "keepAlive": true}, {"name": "Ground"}]})");
  assets.Write("scenes/Second.json", R"({"objects": [{"name": "Other"}]})");
  ASSERT_TRUE(engine->LoadSceneNow("First"));
  // Only queues the load; the switch happens inside the next Step, so Ground can still be found
  // right after this call.
  SceneManager::LoadScene("Second");
  EXPECT_NE(GameObject::Find("Ground"), nullptr) << "loads wait for the end of the frame";
  engine->Step();
  EXPECT_EQ(GameObject::Find("Ground"), nullptr);
  EXPECT_NE(GameObject::Find("Music"), nullptr);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
  // The number is the build index from build.json, so 0 leads back to First.
  SceneManager::LoadScene(0);
  engine->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

TEST_F(Loading, ResourcePathsCannotLeaveTheAssetsFolder) {
  LogCapture capture;
  // A path that climbs with ".." and an absolute path are both refused with a null result and a
  // log line.
  EXPECT_EQ(Resources::LoadTemplate("../../etc/passwd"), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("/etc/passwd"), nullptr);
  EXPECT_TRUE(capture.Contains("must stay inside the assets folder"));
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Adds alternative object lists to First. The layout "other" mixes an object of its own, two that
// it shares with the scene by name, and one name that the scene does not have.
class Layouts : public Loading {
 protected:
  void SetUp() override {
    Loading::SetUp();
    assets.Write("scenes/First.json", R"({"layouts": {"other": "scenes/layouts/FirstOther.json",
                                                      "broken": "scenes/layouts/Broken.json"},
      "objects": [{"name": "Sounds"}, {"name": "Grid"}, {"name": "Light", "position": [0, 9, 0]}]})");
    assets.Write("scenes/layouts/FirstOther.json", R"({"objects": [
      {"name": "Castle"}, {"sceneObject": "Light"}, {"sceneObject": "Ghost"}, {"sceneObject": "Sounds"}]})");
    // A number stands where the list belongs, to make this layout unusable as a whole.
    assets.Write("scenes/layouts/Broken.json", R"({"objects": 3})");
  }
  // The chooser is static and the test's lambda captures locals by reference, so it must not
  // outlive the test.
  void TearDown() override { SceneManager::SetLayoutChooser({}); }

  // Root object names in file order.
  static std::vector<std::string> Roots() {
    std::vector<std::string> names;
    for (GameObject* go : Engine::Current()->RootObjects()) names.push_back(go->name());
    return names;
  }
};

TEST_F(Layouts, TheChosenLayoutReplacesTheSceneObjectsAndSharesTheNamedOnes) {
  struct Case {
    const char* chosen;
    std::vector<std::string> roots;
    // Null means that the log is not checked for this case.
    const char* logged;
  } cases[] = {
      {"", {"Sounds", "Grid", "Light"}, nullptr},
      {"unknown", {"Sounds", "Grid", "Light"}, nullptr},
      {"other", {"Castle", "Light", "Sounds"}, "scenes/layouts/FirstOther.json: /objects/2: the scene 'First' has no root object \"Ghost\""},
      {"broken", {"Sounds", "Grid", "Light"}, "scenes/layouts/Broken.json: /objects: a layout needs a list of objects"},
  };
  for (const Case& c : cases) {
    std::string asked;
    SceneManager::SetLayoutChooser([&](std::string_view scene) {
      asked = scene;
      return std::string(c.chosen);
    });
    LogCapture log;
    ASSERT_TRUE(engine->LoadSceneNow("First")) << c.chosen;
    EXPECT_EQ(asked, "First");
    EXPECT_EQ(Roots(), c.roots) << c.chosen;
    if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.chosen;
  }
  EXPECT_FLOAT_EQ(GameObject::Find("Light")->transform()->position().y, 9) << "a shared object keeps its data";
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

TEST(Tags, FindsAndCountsOnlyLiveActiveObjectsThatCarryTheTagAndANameMayHoldASlash) {
  Engine engine;
  GameObject* a = GameObject::Create("Show/hide units");
  a->SetTag("Knight");
  GameObject* b = GameObject::Create("B");
  b->SetTag("Knight");
  GameObject* c = GameObject::Create("C");
  c->SetTag("Enemy");
  EXPECT_EQ(GameObject::CountWithTag("Knight"), 2);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Knight"), (std::vector<GameObject*>{a, b}));
  b->SetActive(false);
  c->SetTag("Knight");  // retagged: it leaves "Enemy"
  // Still 2, but with other members: b left by becoming inactive and c joined by being retagged.
  EXPECT_EQ(GameObject::CountWithTag("Knight"), 2);
  EXPECT_EQ(GameObject::CountWithTag("Enemy"), 0);
  // A destroyed object stops matching at once, before the Step that follows.
  Object::Destroy(a);
  EXPECT_EQ(GameObject::FindWithTag("Knight"), c) << "gone at once";
  engine.Step();
  EXPECT_EQ(GameObject::CountWithTag("Knight"), 1);
  EXPECT_EQ(GameObject::FindWithTag("Untagged"), nullptr);
  // The slash would normally separate parent from child. Find falls back to the whole text as a
  // name when no such path exists, but a leading slash rules that fallback out.
  GameObject* slash = GameObject::Create("Show/hide minimap");
  EXPECT_EQ(GameObject::Find("Show/hide minimap"), slash) << "no such path: the name is looked up";
  EXPECT_EQ(GameObject::Find("/Show/hide minimap"), nullptr) << "a rooted path is a path only";
}

}  // namespace
}  // namespace tv
