/*
 * Tests AudioSource as a component inside a running Engine, where each engine step advances the
 * sources and forwards volume and placement to the backend. The backend is the silent one, whose
 * recorded voices are inspected directly. The cases follow a source from enabling to disabling,
 * check that sounds ignore the time scale, and load a clip by name from template data.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {
namespace {

constexpr double kDt = 1.0 / 60.0;

// Member order matters: the engine has to exist before the audio system is asked for its backend
// and before the source object is created. The reference cast throws if the engine opened another
// kind of backend, so a wrong setup fails at once.
struct AudioFixture : ::testing::Test {
  Engine engine;
  SilentBackend& backend = dynamic_cast<SilentBackend&>(AudioSystem::Instance()->backend());
  AudioSource* source = MakeSource("Gun");

  static AudioSource* MakeSource(const char* name) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    // Leaves the start to the tests, which set a clip and call Play themselves.
    s->playOnAwake = false;
    return s;
  }
  // Frames until the source goes quiet (stepping the engine), bounded.
  int FramesPlaying(int limit = 2000) {
    int frames = 0;
    while (source->isPlaying() && frames < limit) {
      engine.Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(AudioFixture, PlaysForTheClipLengthAtPitchOne) {
  for (const char* name : {"shot", "explosion", "reload"}) {
    source->clip = AudioClipLibrary::Get(name);
    source->Play();
    const double length = source->clip->length();
    // A clip that ends within a frame still takes that whole frame, hence the ceiling. The 1e-6
    // keeps an exact multiple, such as 30 frames computed as 30.0000001, from rounding up to 31.
    EXPECT_EQ(FramesPlaying(), static_cast<int>(std::ceil(length / kDt - 1e-6))) << name;
  }
}

TEST_F(AudioFixture, RunsOnUnscaledTimeSoPausedGamesStillFinishSounds) {
  source->clip = AudioClipLibrary::Get("shot");
  Time::SetTimeScale(0.0f);
  source->Play();
  const int frames = FramesPlaying();
  // Restored before the check, since the time scale is static state that does not belong to the
  // fixture's source.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(frames, static_cast<int>(std::ceil(source->clip->length() / kDt - 1e-6)));

  source->pitch = 2.0f;
  source->Play();
  EXPECT_EQ(FramesPlaying(), static_cast<int>(std::ceil(source->clip->length() / 2.0 / kDt - 1e-6)));
}

TEST_F(AudioFixture, PlayOnAwakeFollowsEnableAndDisableStops) {
  GameObject* go = GameObject::Create("Music");
  // Deactivated before the component is added, so that enabling happens at SetActive(true), when
  // clip and loop are already set.
  go->SetActive(false);
  auto* music = go->AddComponent<AudioSource>();
  music->clip = AudioClipLibrary::Get("music");
  music->loop = true;
  EXPECT_FALSE(music->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  // One and a half lengths take the play head past the end once, so a source that fails to loop
  // would be silent by now.
  engine.RunSeconds(music->clip->length() * 1.5);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_LT(music->time(), music->clip->length());
  go->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(backend.activeVoices(), 0);
}

TEST_F(AudioFixture, MasterVolumeAndPlacementReachTheBackend) {
  auto* ears = GameObject::Create("Camera")->AddComponent<AudioListener>();
  ears->transform()->SetPosition({0, 0, 0});
  source->transform()->SetPosition({8, 0, 0});
  source->spatialBlend = 1.0f;
  source->minDistance = 2.0f;
  source->volume = 0.5f;
  source->clip = AudioClipLibrary::Get("explosion");
  AudioListener::volume = 0.3f;
  source->Play();
  engine.Step();
  EXPECT_FLOAT_EQ(backend.masterVolume(), 0.3f);
  const auto& voice = backend.voices().back();
  // At distance 8 with a minimum of 2 the gain is 0.25. The master volume of 0.3 goes to the
  // backend separately and is not multiplied into the voice.
  EXPECT_NEAR(voice.params.volume, 0.5f * 0.25f, 1e-5f);
  EXPECT_NEAR(voice.params.pan, 1.0f, 1e-5f);

  source->transform()->SetPosition({-2, 0, 0});  // moved to the left, close by
  engine.Step();
  // Distance 2 equals the minimum, so the gain is 1 and the plain volume of 0.5 remains.
  EXPECT_NEAR(backend.voices().back().params.volume, 0.5f, 1e-5f);
  EXPECT_NEAR(backend.voices().back().params.pan, -1.0f, 1e-5f);
}

TEST_F(AudioFixture, PlayClipAtPointRemovesItsObjectWhenDone) {
  AudioSource::PlayClipAtPoint(AudioClipLibrary::Get("splat"), {1, 2, 3});
  GameObject* temp = GameObject::Find("One shot audio");
  ASSERT_TRUE(temp);
  // Taken while the object is alive: the raw pointer can't be tested after destruction, while the
  // handle then reads as false.
  Handle<GameObject> handle(temp);
  EXPECT_TRUE(temp->GetComponent<AudioSource>()->isPlaying());
  // The extra 0.2 s leaves a few frames for the object to be removed after the sound ends.
  engine.RunSeconds(AudioClipLibrary::Get("splat")->length() + 0.2);
  EXPECT_FALSE(handle);
}

TEST_F(AudioFixture, ClipsComeFromDataByName) {
  Template tmpl;
  tmpl.path = "Test/Sounds";
  tmpl.file = "resources/Test/Sounds.json";
  tmpl.json = nlohmann::json::parse(R"({
    "name": "Sounds",
    "components": [{"type": "AudioSource", "clip": "button", "volume": 0.7, "playOnAwake": true}]
  })");
  // Compiles the template by hand from the inline JSON, so no file is needed; the path and file
  // names serve as labels.
  tmpl.root = CompileNode(tmpl.json, tmpl.file, "");
  GameObject* go = Instantiate(&tmpl);
  auto* s = go->GetComponent<AudioSource>();
  ASSERT_TRUE(s && s->clip);
  EXPECT_EQ(s->clip->name(), "button");
  EXPECT_FLOAT_EQ(s->volume, 0.7f);
  EXPECT_TRUE(s->isPlaying());

  LogCapture log;
  // The codec puts file and place in front of its message, which is how an author finds the bad
  // entry. An unknown name makes the read fail instead of giving a null clip silently.
  LoadContext ctx;
  ctx.file = "scenes/Test.json";
  ctx.where = "/objects/0/components/0/clip";
  AudioClipPtr clip;
  EXPECT_FALSE(FieldCodec<AudioClipPtr>::Read(nlohmann::json("kazoo"), clip, ctx));
  EXPECT_TRUE(log.Contains("scenes/Test.json: /objects/0/components/0/clip: no sound named \"kazoo\""));
}

}  // namespace
}  // namespace tv
