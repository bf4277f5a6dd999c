/*
 * Loads a menu scene from JSON and follows it from file to draw list to button handlers. The
 * fixture writes the scene into a temporary assets folder, and the test starts an engine on that
 * folder. One tap then has to run the button's bindings in turn: a call with an argument, a
 * switched-off banner and a method that does not exist. MenuController is registered by name, so
 * that the scene file can create it and bind to its method.
 */
#include <filesystem>
#include <fstream>
#include <variant>

#include <unistd.h>

#include "UiFixture.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

// Stands in for a game controller whose methods buttons are bound to.
class MenuController : public Component {
 public:
  // Keeps each argument in order, so the test sees both how often the handler ran and what it was
  // given.
  void OnPlay(int level) { played.push_back(level); }
  std::vector<int> played;
};
// Makes the type and its method known by the names the JSON uses; the "arg" of 3 arrives as level.
TV_COMPONENT(MenuController, Component) { t.Method("OnPlay", &MenuController::OnPlay); }

// The scene a game programmer writes: a canvas, a button bound to a handler, a text with a key.
constexpr const char* kMenuScene = R"({"objects": [
  {"name": "Controller", "components": [{"type": "MenuController"}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
   "children": [
    {"name": "PlayButton",
     "components": [
       {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 80]},
       {"type": "Image", "sprite": "RoundedRect", "color": "#3366ff", "imageType": "Sliced"},
       {"type": "Button", "onClick": [
          {"target": "Controller", "method": "OnPlay", "arg": 3},
          {"target": "Canvas/Banner", "method": "SetActive", "arg": false},
          {"target": "Controller", "method": "NoSuchMethod"}]}],
     "children": [
       {"name": "Label", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "key": "BATTLE", "fontSize": 32, "alignment": "MiddleCenter", "color": "#ffffff"}]}]},
    {"name": "Banner", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60]},
       {"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": false}]}
  ]}
]})";

class SceneUi : public ::testing::Test {
 protected:
  SceneUi() {
    dir = fs::temp_directory_path() / ("tv_scene_ui_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The label's key needs the real language tables. Overwriting lets the copy succeed when an
    // earlier run left the same folder behind.
    fs::copy(Assets::Root() / "lang", dir / "lang", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(dir / "scenes" / "Menu.json") << kMenuScene;
    std::ofstream(dir / "scenes" / "build.json") << R"({"scenes": ["Menu"]})";
  }
  ~SceneUi() override {
    // The screen size outlives the engine, so it is put back for the tests that follow.
    Screen::Reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(SceneUi, SceneDeclaresACanvasAButtonWithHandlersAndAKeyedText) {
  // Read before the engine switches the root to the temporary folder. The inner block ends the
  // engine before the root is set back.
  const fs::path previous = Assets::Root();
  {
    Engine engine({.assets = dir});
    Screen::SetSize(1280, 720);
    LogCapture log;
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    // The binding to an unknown method must load without an error; it is reported only when the
    // button is clicked.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    engine.Step();

    std::vector<UiItem> list = UiSystem::Get()->BuildDrawList(1280, 720);
    ASSERT_EQ(list.size(), 3u);  // button, label, banner
    const UiRect& button = RectAt(list, 0);
    // Centred on the screen: (1280 - 200) / 2 is 540 and (720 - 80) / 2 is 320.
    EXPECT_EQ(button.rect, glm::vec4(540, 320, 200, 80));
    EXPECT_EQ(SpriteName(button), "RoundedRect");
    EXPECT_EQ(button.type, ImageType::Sliced);
    const UiText& label = TextAt(list, 1);
    EXPECT_EQ(label.text, "Battle!");
    EXPECT_EQ(label.alignment, TextAlignment::MiddleCenter);
    // Anchored to the top edge at full width, with its pivot on that edge: 720 - 60 puts the lower
    // side at 660.
    EXPECT_EQ(RectAt(list, 2).rect, glm::vec4(0, 660, 1280, 60));
    // Twice the reference size: everything doubles.
    EXPECT_FLOAT_EQ(TextAt(UiSystem::Get()->BuildDrawList(2560, 1440), 1).fontSize, 64.f);

    Localization::SetLanguage("zh");
    EXPECT_EQ(GameObject::Find("Canvas/PlayButton/Label")->GetComponent<Text>()->text, "战斗！");

    // The middle of the screen is the middle of the button, which its label covers, so the tap
    // also has to pass from the label up to the button.
    InputFeed::TouchDown(1, {640, 360});
    engine.Step();
    InputFeed::TouchUp(1, {640, 360});
    engine.Step();
    auto* controller = GameObject::Find("Controller")->GetComponent<MenuController>();
    EXPECT_EQ(controller->played, std::vector<int>{3});
    // Find does not return inactive objects, so null shows that SetActive received false.
    EXPECT_EQ(GameObject::Find("Canvas/Banner"), nullptr);  // switched off by the second handler
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchMethod"), 1);

    // The runner's "press" calls the reflected Press of the object's button; the bad binding is not re-logged.
    Component* b = GameObject::Find("Canvas/PlayButton")->GetComponentByTypeName("Button");
    TypeOf(b)->FindMethod("Press")->Call(b, std::monostate{});
    // The scripted press runs the same bindings as the tap, so the 3 arrives a second time.
    EXPECT_EQ(controller->played, (std::vector<int>{3, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchMethod"), 1);
  }
  Assets::SetRoot(previous);
}

}  // namespace
}  // namespace tv::testing
