/*
 * Checks how a group of clips shares a small pool of audio sources: a clip is drawn at random and
 * goes to the first source in list order that is not playing. Scripted random numbers fix which
 * clip is drawn, and sources kept busy with a long clip fix which one is free. The plain, pitch
 * and position forms are covered, as are lists with gaps or without clips, whose errors are
 * counted in the captured log.
 */
#include "model/SoundsGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace tv {
namespace {

class SoundsGroupTest : public testing::Test {
 protected:
  // A group of three clips and `sources` pool entries, each on its own object.
  SoundsGroup* MakeGroup(int sources) {
    GameObject* go = GameObject::Create("Group");
    auto* group = go->AddComponent<SoundsGroup>();
    // The order gives the scripted draws their meaning: 0 is the shot, 1 the explosion and 2 the
    // reload.
    for (const char* clip : {"shot", "explosion", "reload"}) group->_soundClips.push_back(AudioClipLibrary::Get(clip));
    for (int i = 0; i < sources; ++i) {
      auto* s = GameObject::Create("Source" + std::to_string(i), go->transform())->AddComponent<AudioSource>();
      // Keeps a source idle until the group or Busy plays it; one that started by itself would
      // upset the idle and busy pattern.
      s->playOnAwake = false;
      group->_audioSource.emplace_back(s);
    }
    return group;
  }
  static void Busy(AudioSource* s) {
    // This clip is not in the group's list, so finding it still in place shows that a busy source
    // was not taken over.
    s->clip = AudioClipLibrary::Get("music");  // long enough to outlast every test
    s->Play();
  }
  // The index is not checked against the pool, so it must lie below its size. An entry inserted at
  // the front shifts the others up by one.
  static AudioSource* Src(SoundsGroup* g, int i) { return g->_audioSource[static_cast<size_t>(i)].get(); }

  Engine engine_;
  LogCapture log_;
};

// In the row "first busy" the draw is 2 and source 0 is taken, so source 1 must play clip 2, the
// reload.
TEST_F(SoundsGroupTest, DrawnClipGoesToTheFirstIdleSourceOrIsDroppedWhenAllAreBusy) {
  struct Case {
    const char* what;
    std::vector<bool> busy;
    int clip;    // the scripted draw in [0, 3)
    int player;  // the source expected to take it, -1 for none
  };
  const Case cases[] = {
      {"all idle", {false, false, false}, 0, 0},
      {"first busy", {true, false, false}, 2, 1},
      {"only the last idle", {true, true, false}, 1, 2},
      {"a later idle source does not jump the queue", {false, true, false}, 2, 0},
      {"all busy", {true, true, true}, 1, -1},
  };
  for (const Case& c : cases) {
    SoundsGroup* group = MakeGroup(static_cast<int>(c.busy.size()));
    for (size_t i = 0; i < c.busy.size(); ++i)
      if (c.busy[i]) Busy(Src(group, static_cast<int>(i)));
    // Made anew for each row with exactly one number, so a count of 0 afterwards means that this
    // call drew its clip.
    ScriptedRandom draws({c.clip});
    group->PlayRandomSound();
    EXPECT_EQ(draws.intsLeft(), 0) << c.what << ": the clip is drawn even when nothing plays";
    for (int i = 0; i < static_cast<int>(c.busy.size()); ++i) {
      AudioSource* s = Src(group, i);
      if (i == c.player) {
        EXPECT_TRUE(s->isPlaying()) << c.what;
        EXPECT_EQ(s->clip, group->_soundClips[static_cast<size_t>(c.clip)]) << c.what;
      } else {
        // A source that was not chosen must keep its former state, whether idle or playing.
        EXPECT_EQ(s->isPlaying(), c.busy[static_cast<size_t>(i)]) << c.what << ", source " << i;
        if (c.busy[static_cast<size_t>(i)]) EXPECT_EQ(s->clip, AudioClipLibrary::Get("music")) << c.what;
      }
    }
  }
}

// No frame runs between the three calls, so a source has to count as busy as soon as it is given a
// clip. The third call finds both taken and still uses up its draw.
TEST_F(SoundsGroupTest, RequestsInOneFrameTakeTheIdleSourcesInCallOrderThenGoSilent) {
  SoundsGroup* group = MakeGroup(2);
  ScriptedRandom draws({0, 1, 2});
  group->PlayRandomSound();
  group->PlayRandomSound();
  group->PlayRandomSound();
  EXPECT_EQ(Src(group, 0)->clip, group->_soundClips[0]);
  EXPECT_EQ(Src(group, 1)->clip, group->_soundClips[1]);
  EXPECT_EQ(draws.intsLeft(), 0);
  // Once a sound ends its source serves again.
  engine_.RunSeconds(0.5);
  EXPECT_FALSE(Src(group, 0)->isPlaying());
  // Only the reuse of source 0 is checked here, not the clip, since the scripted draws are used
  // up.
  group->PlayRandomSound();
  EXPECT_TRUE(Src(group, 0)->isPlaying());
}

TEST_F(SoundsGroupTest, PitchFormSetsOnlyThePlayingSourceAndSkipsUnsetEntries) {
  SoundsGroup* group = MakeGroup(2);
  // After the insertion entry 0 is unset, the busy source is entry 1 and the idle one entry 2.
  group->_audioSource.insert(group->_audioSource.begin(), Handle<AudioSource>());
  Busy(Src(group, 1));
  group->PlayRandomSound(0.85f);
  // The busy source keeps its pitch of 1; changing it would bend a sound that is already playing.
  EXPECT_EQ(Src(group, 1)->pitch, 1.f);
  EXPECT_TRUE(Src(group, 2)->isPlaying());
  EXPECT_EQ(Src(group, 2)->pitch, 0.85f);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0) << "gaps are expected in the pitch form";
}

TEST_F(SoundsGroupTest, PositionFormMovesThePlayingSourcesObject) {
  SoundsGroup* group = MakeGroup(2);
  Busy(Src(group, 0));
  group->PlayRandomSound(glm::vec3(4, 0, -7));
  EXPECT_EQ(Src(group, 1)->transform()->position(), glm::vec3(4, 0, -7));
  EXPECT_EQ(Src(group, 0)->transform()->position(), glm::vec3(0));
}

// Each fault is met twice but must be logged once: the empty clip list through two different
// forms, the gap through two plain calls. The second plain call finds source 1 busy and passes the
// gap again.
TEST_F(SoundsGroupTest, BrokenSceneDataStaysSilentAndIsNamedOnce) {
  SoundsGroup* empty = MakeGroup(1);
  empty->_soundClips.clear();
  empty->PlayRandomSound();
  empty->PlayRandomSound(glm::vec3(1));
  EXPECT_FALSE(Src(empty, 0)->isPlaying());

  SoundsGroup* gap = MakeGroup(1);
  gap->_audioSource.insert(gap->_audioSource.begin(), Handle<AudioSource>());
  gap->PlayRandomSound();
  gap->PlayRandomSound();
  EXPECT_TRUE(Src(gap, 1)->isPlaying()) << "the next set source still serves";
  EXPECT_EQ(log_.Count(LogLevel::Error, "no sound clips"), 1);
  EXPECT_EQ(log_.Count(LogLevel::Error, "audio source 0 is not set"), 1);
}

}  // namespace
}  // namespace tv
