// Unloading unused resources: a cached template, picture or generated sound that nothing live holds is dropped
// and read again on its next use; whatever a live object holds stays (the built-in shapes stay for the run).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/render/Bitmap.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSprites.h"
#include "support/TempAssets.h"

namespace tv {

// Its Prefab field is what keeps a template in use while the component lives.
class UnloadHolder : public Component {
 public:
  Prefab spawn;
};
TV_COMPONENT(UnloadHolder, Component) { t.Field("spawn", &UnloadHolder::spawn); }

namespace {

class UnloadUnusedAssets : public testing::Test {
 protected:
  // Three templates: Holder refers to Spawned, and nothing refers to Loose. The four pictures are
  // each named after the role they play in the picture test.
  UnloadUnusedAssets() {
    assets.Write("resources/Spawned.json", R"({"name": "Spawned"})");
    assets.Write("resources/Holder.json", R"({"name": "Holder", "components": [{"type": "UnloadHolder", "spawn": "Spawned"}]})");
    assets.Write("resources/Loose.json", R"({"name": "Loose"})");
    // Written first so that the pics folder exists when the pictures are saved into it.
    assets.Write("pics/README", "pictures made by the test");
    for (const char* name : {"Loose", "Held", "Shown", "Forgotten"})
      Bitmap(4, 4, glm::vec4(1.f)).SavePng((assets.root() / "pics" / (std::string(name) + ".png")).string());
  }
  test::TempAssets assets;
  Engine engine{{.assets = assets.root()}};
};

TEST_F(UnloadUnusedAssets, DropsTemplatesNoPrefabHoldsAndKeepsTheHeldOnes) {
  GameObject* holder = Instantiate(Resources::LoadTemplate("Holder"));
  ASSERT_NE(holder, nullptr);
  // Kept to compare addresses later: the same pointer after the unload means the template was
  // never dropped.
  const Template* spawned = holder->GetComponent<UnloadHolder>()->spawn.tmpl;
  ASSERT_NE(spawned, nullptr);
  Instantiate(Resources::LoadTemplate("Loose"));
  // Cloning sets this flag on the cached template, so it serves as a mark: a copy read afresh from
  // the file has it false again.
  ASSERT_TRUE(Resources::LoadTemplate("Loose")->reported) << "cloned once";

  EXPECT_GE(Resources::UnloadUnusedAssets(), 2u) << "Holder and Loose";
  EXPECT_EQ(Resources::LoadTemplate("Spawned"), spawned) << "a live Prefab holds it";
  EXPECT_FALSE(Resources::LoadTemplate("Loose")->reported) << "read afresh";
  EXPECT_NE(Instantiate(holder->GetComponent<UnloadHolder>()->spawn), nullptr);

  Object::Destroy(holder);
  // The Step completes the destruction, which releases the Prefab before the next unload.
  engine.Step();
  Resources::UnloadUnusedAssets();
  // Checks only that loading works; the address says nothing here, since a new template may land
  // where the old one was.
  EXPECT_NE(Resources::LoadTemplate("Spawned"), nullptr) << "loads again after its holder went";
}

TEST_F(UnloadUnusedAssets, DropsPicturesAndSoundsNoLiveObjectUses) {
  // Weak pointers watch the pictures without holding them. A shared pointer kept here would count
  // as a user and prevent the drop.
  std::weak_ptr<const Sprite> loose = SpriteLibrary::Load("pics/Loose");
  std::weak_ptr<const Sprite> held = SpriteLibrary::Load("pics/Held");
  std::weak_ptr<const Sprite> shown = SpriteLibrary::Load("pics/Shown");
  std::weak_ptr<const Sprite> forgotten = SpriteLibrary::Load("pics/Forgotten");
  GameObject::Create("Held")->AddComponent<SpriteRenderer>()->sprite = held.lock();
  Image* image = GameObject::Create("Shown")->AddComponent<Image>();
  // The image names its picture by path, so the unload has to take the names shown by live images
  // into account, not just pointer holders.
  image->sprite = "pics/Shown";
  ASSERT_NE(UiSprites::Find("pics/Shown"), nullptr);
  // The lookup brings the picture into the interface's cache too, but no live image names it, so
  // that cache must let go of it as well.
  ASSERT_NE(UiSprites::Find("pics/Forgotten"), nullptr);  // an image showed it once, and is gone
  // The returned pointer is gone after this line, leaving only the library's own hold on the clip.
  std::weak_ptr<const AudioClip> quiet = AudioClipLibrary::Get("punch");
  GameObject::Create("Speaker")->AddComponent<AudioSource>()->clip = AudioClipLibrary::Get("win");
  std::weak_ptr<const AudioClip> playing = AudioClipLibrary::Get("win");
  ASSERT_FALSE(loose.expired());

  const size_t dropped = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(loose.expired()) << dropped << " dropped, " << loose.use_count() << " holders";
  EXPECT_TRUE(forgotten.expired());
  EXPECT_FALSE(held.expired());
  EXPECT_FALSE(shown.expired());
  // Same address as before, so the raw pointers handed out by Find stay valid for a picture that
  // is on show.
  EXPECT_EQ(UiSprites::Find("pics/Shown"), shown.lock().get()) << "the same picture for the live image";
  EXPECT_TRUE(quiet.expired());
  EXPECT_FALSE(playing.expired());
  EXPECT_NE(SpriteLibrary::Load("pics/Loose"), nullptr) << "read again on its next use";
  EXPECT_NE(AudioClipLibrary::Get("punch"), nullptr);
}

}  // namespace
}  // namespace tv
