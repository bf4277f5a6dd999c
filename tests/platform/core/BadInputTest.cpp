// Damaged scenes and templates: each gives one clear line naming the file and the place, and never stops the game.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/anim/AnimAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/text/Localization.h"
#include "support/TempAssets.h"

namespace tv {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TORVALINE_TEST_FIXTURES) / "bad-input";

// Every error line that names `file`.
int ErrorsNaming(const LogCapture& log, const std::string& file) { return log.Count(LogLevel::Error, file + ":"); }

// Puts all captured lines into one text for failure messages.
std::string Joined(const LogCapture& log) {
  std::string text;
  for (const auto& line : log.lines()) text += line.text + "\n";
  return text;
}

// Two kinds of damage behave differently. A number no double can hold makes the whole file
// unreadable, so the load fails and the old scene stays. A value that is readable but wrong for
// its field costs that field alone, and the new scene loads.
TEST(BadScene, GivesOneLineNamingFileAndPlace) {
  struct Case {
    const char* scene;
    bool loads;  // field errors drop the field; a file that cannot be read keeps the current scene
    const char* line;
  } cases[] = {
      {"NumberBeyondDouble", false, "scenes/NumberBeyondDouble.json: /objects/0/position/1: number out of range: '1e400'"},
      {"LayerBeyondInt", true,
       "scenes/LayerBeyondInt.json: /objects/0/layer: expected a whole number from -2147483648 to 2147483647"},
      {"FloatBeyondFloat", true, "scenes/FloatBeyondFloat.json: /objects/0/components/0/volume: number out of range"},
      {"RemoveNotABoolean", true, "scenes/RemoveNotABoolean.json: /objects/0/children/0/remove: expected true or false"},
  };
  Engine engine({.assets = kFixtures});
  for (const auto& c : cases) {
    // Reloaded for each case, because a case that loads replaces the scene holding Thing. It comes
    // before the capture so that its own lines are not counted.
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    LogCapture log;
    EXPECT_EQ(engine.LoadSceneNow(c.scene), c.loads) << c.scene;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.scene << " logged:\n" << Joined(log);
    // Exactly one line, so a fault reported both by the reader and by the field would fail here.
    EXPECT_EQ(ErrorsNaming(log, std::string("scenes/") + c.scene + ".json"), 1) << c.scene;
    // Thing belongs to the Start scene, so finding it tells whether that scene was kept.
    EXPECT_EQ(GameObject::Find("Thing") != nullptr, !c.loads) << c.scene << ": the current scene stays when unreadable";
  }
}

TEST(BadTemplate, MakesNothingAndIsReportedOnceMidBattle) {
  Engine engine({.assets = kFixtures});
  ASSERT_TRUE(engine.LoadSceneNow("Start"));
  LogCapture log;
  // Three attempts stand for a spawner that keeps asking for the same template. Each gives null,
  // yet the count below allows one error, so the failure must be remembered.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Instantiate(Resources::LoadTemplate("Bad/NumberBeyondDouble")), nullptr);
  engine.Step();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("resources/Bad/NumberBeyondDouble.json: /components/0/volume: number out of range: '-1e400'"));
  EXPECT_NE(GameObject::Find("Thing"), nullptr) << "the battle goes on";
}

// A template can reach itself through a child or through its base. The error is expected in the
// file that closes the circle: A -> B -> C -> A is reported in C.json, with the whole chain in the
// text.
TEST(BadTemplate, ThatContainsItselfIsAnErrorNamingTheChain) {
  test::TempAssets assets;
  assets.Write("resources/Self.json", R"({"name": "Self", "children": [{"name": "Again", "template": "Self"}]})");
  assets.Write("resources/BaseA.json", R"({"base": "BaseB", "name": "A"})");
  assets.Write("resources/BaseB.json", R"({"base": "BaseA", "name": "B"})");
  // The engine reads from a single assets folder, so the fixture files are copied next to the ones
  // written above.
  for (const auto& f : {"resources/Cycle/A.json", "resources/Cycle/B.json", "resources/Cycle/C.json"}) {
    std::ifstream in(kFixtures / f);
    assets.Write(f, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  struct Case {
    const char* path;
    const char* line;
  } cases[] = {
      {"Self", "resources/Self.json: /children/0/template: template 'Self' contains itself (Self -> Self)"},
      {"Cycle/A",
       "resources/Cycle/C.json: /children/0/template: template 'Cycle/A' contains itself "
       "(Cycle/A -> Cycle/B -> Cycle/C -> Cycle/A)"},
      {"BaseA", "resources/BaseB.json: /base: template 'BaseA' contains itself (BaseA -> BaseB -> BaseA)"},
  };
  Engine engine({.assets = assets.root()});
  for (const auto& c : cases) {
    LogCapture log;
    const Template* t = Resources::LoadTemplate(c.path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.path << " logged:\n" << Joined(log);
    // What is left of the template still makes an object.
    if (t) EXPECT_NE(Instantiate(t), nullptr) << c.path;
  }
}

// A chain of `n` templates, each holding the next as a child, and a scene whose object nests `n` levels.
void WriteDeepData(const test::TempAssets& assets, int n) {
  // T0 to T(n-1) each name the next one, and T(n) below ends the chain, so the missing-template
  // case does not arise.
  for (int i = 0; i < n; ++i)
    assets.Write("resources/Deep/T" + std::to_string(i) + ".json",
                 R"({"name": "T)" + std::to_string(i) + R"(", "children": [{"template": "Deep/T)" + std::to_string(i + 1) + R"("}]})");
  assets.Write("resources/Deep/T" + std::to_string(n) + ".json", R"({"name": "Bottom"})");
  std::string nested = R"({"name": "Leaf"})";
  // Wraps from the inside out: L0 holds Leaf and the last one, L(n-1), is the outermost. With n =
  // 100 that is L99, which is why it survives the cut and Leaf does not.
  for (int i = 0; i < n; ++i) nested = R"({"name": "L)" + std::to_string(i) + R"(", "children": [)" + nested + "]}";
  assets.Write("scenes/Deep.json", R"({"objects": [)" + nested + R"(, {"name": "Chain", "template": "Deep/T0"}]})");
  // One bracket more than the reader accepts. The brackets are closed again, so depth is the one
  // fault in the file.
  std::string arrays(JsonReader::kMaxNesting + 1, '[');
  assets.Write("scenes/Arrays.json", R"({"objects": )" + arrays + std::string(arrays.size(), ']') + "}");
}

TEST(BadTemplate, NestingPastTheBoundIsAnErrorNotAStackOverflow) {
  test::TempAssets assets;
  WriteDeepData(assets, 100);  // past the bound, yet within the nesting a file may have
  Engine engine({.assets = assets.root()});
  LogCapture log;
  // Too many object levels is not a reason to refuse the scene: it loads, and both chains keep
  // their upper part.
  ASSERT_TRUE(engine.LoadSceneNow("Deep"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "objects nest deeper than 64 levels"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "objects would nest deeper than 64 levels"));
  EXPECT_NE(GameObject::Find("Chain"), nullptr);
  EXPECT_NE(GameObject::Find("L99"), nullptr);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "cut at the bound";

  // Cleared so that the checks below can't be met by lines from the first load.
  log.Clear();
  // Here the limit is on the JSON text itself, which makes the file unreadable, so the load fails
  // as a whole.
  EXPECT_FALSE(engine.LoadSceneNow("Arrays"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Arrays.json: /objects/0/0/0"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 256 levels"));
}

TEST(BadTemplate, CopiesOfCopiesStopAtTheObjectBound) {
  // Each level holds the one below twice: 2^20 objects from 20 small files.
  test::TempAssets assets;
  // With 20 levels, T(k) makes 2^(21-k) - 1 objects. T5 makes 65535 and just fits under 65536,
  // while T4 makes 131071 and is the first to exceed it.
  const int levels = 20;
  for (int i = 0; i < levels; ++i) {
    const std::string below = "Twice/T" + std::to_string(i + 1);
    assets.Write("resources/Twice/T" + std::to_string(i) + ".json",
                 R"({"children": [{"name": "a", "template": ")" + below + R"("}, {"name": "b", "template": ")" + below + R"("}]})");
  }
  assets.Write("resources/Twice/T" + std::to_string(levels) + ".json", R"({"name": "Leaf"})");
  Engine engine({.assets = assets.root()});
  LogCapture log;
  // T4 would make 2^17 - 1 objects: it is refused, and what uses it loads without it.
  EXPECT_NE(Resources::LoadTemplate("Twice/T0"), nullptr);
  // One error and no more: once T4 is refused, T3 and those above it count from a small size again
  // and stay within the bound.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << Joined(log);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "resources/Twice/T4.json: /: the template makes 131071 objects, more than 65536"));
  EXPECT_EQ(Resources::LoadTemplate("Twice/T4"), nullptr);
  // Refusing T4 must not spoil the templates it uses.
  EXPECT_NE(Resources::LoadTemplate("Twice/T5"), nullptr);
}

TEST(BadAsset, NumbersBeyondRangeInAnimationLanguageAndMaterialFilesNameTheirPlace) {
  test::TempAssets assets;
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so one field is bad
  // and the file still loads. 1e400 is beyond a double too, about 1.8e308, and makes the file
  // unreadable.
  assets.Write("anim/Clips.json", R"({"clips": [{"name": "Walk", "length": 1e39}]})");
  assets.Write("anim/Broken.json", R"({"clips": [{"name": "Walk", "length": 1e400}]})");
  // HELLO is valid and comes first, yet it must be missing afterwards, because an unreadable file
  // gives no entries at all.
  assets.Write("lang/en.json", R"({"HELLO": "Hello", "COUNT": 1e400})");
  assets.Write("materials/Tint.json", R"({"color": [1, 1e39, 0]})");
  Engine engine({.assets = assets.root()});
  struct Case {
    const char* what;
    // Kept as a function so that loading happens inside the loop, after that case's capture has
    // begun.
    std::function<bool()> load;  // true when something usable came back
    bool usable;
    const char* line;
  } cases[] = {
      {"animation", [] { return AnimAssets::LoadClipSet("anim/Clips") != nullptr; }, true,
       "anim/Clips.json: /clips/0/length: number out of range"},
      {"animation", [] { return AnimAssets::LoadClipSet("anim/Broken") != nullptr; }, false,
       "anim/Broken.json: /clips/0/length: number out of range: '1e400'"},
      {"language", [] { return Localization::Has("HELLO"); }, false, "lang/en.json: /COUNT: number out of range: '1e400'"},
      {"material", [] { return Material::Load("materials/Tint.json") != nullptr; }, true,
       "materials/Tint.json: /color: number out of range at index 1"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(c.load(), c.usable) << c.what;
    EXPECT_TRUE(log.Contains(c.line)) << c.what << " logged:\n" << Joined(log);
  }
}

}  // namespace
}  // namespace tv
