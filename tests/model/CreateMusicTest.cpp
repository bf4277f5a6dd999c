/*
 * Checks that a battle scene makes its music once and that later scenes and music makers take over
 * the same object. Each test loads a small scene whose root carries CreateMusic, steps the engine
 * so that it starts, and reads the outcome from the log, the number of music objects and the
 * parent of the one that remains. The reload test also follows the playing time, to tell a track
 * that carries on from one that began again.
 */
#include "model/CreateMusic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/TempAssets.h"
#include "ModelTestSupport.h"
#include "model/GameMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace tv {
namespace {

// A file that cannot be opened gives an empty string rather than an error here, so a wrong asset
// root only shows later, when the music is missing.
std::string GameTemplate(const char* relative) {
  const char* root = std::getenv("TORVALINE_ASSETS");
  std::ifstream in(std::filesystem::path(root ? root : "assets") / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A battle scene with only the music maker, the game's own music template and a controller to reload it.
class CreateMusicTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the engine is given the folder first and the
  // files follow; they must be in place before a test loads the scene.
  CreateMusicTest() {
    test::ResetBattleModel();
    assets_.Write("scenes/build.json", R"({"scenes": ["Game"]})");
    assets_.Write("scenes/Game.json", R"({"objects": [
      {"name": "Ground"},
      {"name": "MusicRoot", "position": [3, 1, 2], "components": [{"type": "CreateMusic"}]}]})");
    assets_.Write("resources/Music/Music.json", GameTemplate("resources/Music/Music.json"));
  }
  int MusicCount() const {
    int n = 0;
    // Walks all objects, not just the roots, because the music normally sits under a parent. Empty
    // entries and objects already destroyed are not counted.
    for (GameObject* go : Engine::Current()->allObjects())
      if (go && go->IsAlive() && go->name() == "Music") ++n;
    return n;
  }

  // Must stay above the engine: the engine takes its root from it, and members are destroyed in
  // reverse order, so the folder object outlives the engine.
  test::TempAssets assets_;
  Engine engine_{{.assets = assets_.root()}};
  LogCapture log_;
};

TEST_F(CreateMusicTest, FirstSceneMakesTheMusicUnderItselfAndReloadsKeepThatOnePlaying) {
  ASSERT_TRUE(engine_.LoadSceneNow("Game"));
  engine_.Step();
  EXPECT_TRUE(log_.Contains("music == null = True"));
  Handle<GameObject> music = GameObject::Find("Music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->transform()->parent()->name(), "MusicRoot");
  EXPECT_EQ(music->transform()->localPosition(), glm::vec3(0));
  auto* audio = music->GetComponent<AudioSource>();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->isPlaying());
  ASSERT_NE(music->GetComponent<GameMusic>(), nullptr);
  EXPECT_EQ(music->GetComponent<GameMusic>()->_audio.get(), audio);

  engine_.RunSeconds(1.0);
  const float into = audio->time();
  // As the battle controller does it: out of the parent, then the scene again.
  log_.Clear();
  // The old MusicRoot goes with its scene and would take its children along, so the music has to
  // be a root object before the load.
  music->transform()->SetParent(nullptr);
  SceneManager::LoadScene("Game");
  // Two steps leave room for the requested load and for the start of the new scene's CreateMusic.
  engine_.Step();
  engine_.Step();
  ASSERT_TRUE(music) << "the music outlived the load";
  EXPECT_TRUE(log_.Contains("music == null = False"));
  EXPECT_EQ(MusicCount(), 1);
  EXPECT_EQ(music->transform()->parent()->name(), "MusicRoot");
  // A restarted track would stand at a few hundredths of a second after two frames, well below the
  // roughly one second reached before the load.
  EXPECT_GT(audio->time(), into) << "it plays on without a restart";
}

TEST_F(CreateMusicTest, SecondStartFindsTheExistingMusic) {
  ASSERT_TRUE(engine_.LoadSceneNow("Game"));
  engine_.Step();
  // Here no scene is loaded: a second maker starts beside the first, and the existing music moves
  // under it instead of being doubled.
  GameObject::Create("MusicRoot2")->AddComponent<CreateMusic>();
  engine_.Step();
  EXPECT_TRUE(log_.Contains("music == null = False"));
  EXPECT_EQ(MusicCount(), 1);
  EXPECT_EQ(GameObject::Find("Music")->transform()->parent()->name(), "MusicRoot2");
}

}  // namespace
}  // namespace tv
