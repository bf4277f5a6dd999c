// Infantry built from the shipped unit templates in the "Game" scene: what each kind's data makes of the shared
// behaviour (attack sounds, running clips, reloads).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "model/GameSounds.h"
#include "model/SoundsGroup.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"

namespace tv {
namespace {

// Unlike the other unit fixtures, this one loads a real scene, so sounds, camera and clips are the
// ones the game uses. The table tests keep one world for all rows, so units from earlier rows are
// still standing in later ones.
class CharacterTemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUnits();
    engine_ = std::make_unique<Engine>(EngineConfig{.seed = 1});
    // A fatal failure here makes googletest skip the test body, so no test runs against a scene
    // that did not load.
    ASSERT_TRUE(engine_->LoadSceneNow("Game"));
    engine_->Step();
  }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
  }
  // A started unit of `kind` at `at`, on the player's side or the enemy's.
  Character* Make(const std::string& kind, glm::vec3 at, bool enemy = false) {
    // The ASSERT macros work just in functions that return void, so a missing template is reported
    // with EXPECT and handed back as null. Instantiating does not list the unit with its side,
    // hence the Add calls below. Callers step the engine once before they use the unit, so that it
    // has started.
    const Template* t = Resources::LoadTemplate("Units/" + kind);
    EXPECT_NE(t, nullptr) << kind;
    if (!t) return nullptr;
    GameObject* go = Instantiate(t, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    Character* c = go->GetComponent<Character>();
    if (enemy) {
      c->SetIsEnemy();
      GameModel::AddEnemyTroop(go->transform());
    } else {
      GameModel::AddPlayerTroop(go->transform());
    }
    return c;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(CharacterTemplateTest, EverySwingPlaysTheKindsAttackSoundAtItsPitch) {
  struct Case {
    const char* kind;
    const char* group;  // the scene's attack group it sounds on; null: none (its shots sound on the muzzle)
    float pitch;
  };
  const Case cases[] = {
      {"UnarmedKnight", "Attack1", 1.f}, {"Knight", "Attack3", 1.f}, {"ShieldKnight", "Attack3", 0.85f},
      {"Giant", "Attack2", 0.8f},        {"Rifleman", nullptr, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Character* unit = Make(c.kind, glm::vec3(0.f, 3.f, -30.f));
    ASSERT_NE(unit, nullptr);
    engine_->Step();
    // Silencing the scene first means that a source found playing afterwards was started by the
    // swing.
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) s->Stop();
    const long before = AudioSource::clipsStarted;
    unit->NextAttackAnimation();
    // This row must leave before the group lookup, which builds a string from the group name and
    // cannot take null.
    if (!c.group) {
      EXPECT_EQ(AudioSource::clipsStarted, before);
      continue;
    }
    // The counter covers every source in the game, so exactly one more also rules out a second
    // sound from somewhere else.
    EXPECT_EQ(AudioSource::clipsStarted, before + 1);
    GameObject* group = GameObject::Find(std::string("GameSounds/") + c.group);
    ASSERT_NE(group, nullptr);
    const AudioSource* playing = nullptr;
    for (AudioSource* s : group->GetComponentsInChildren<AudioSource>())
      if (s->isPlaying()) playing = s;
    ASSERT_NE(playing, nullptr) << "no source of " << c.group << " plays";
    // Knight and ShieldKnight share the group Attack3, and the pitch (1 against 0.85) is all that
    // tells them apart.
    EXPECT_FLOAT_EQ(playing->pitch, c.pitch);
  }
}

TEST_F(CharacterTemplateTest, RunnersOfOneSquadAreOutOfStep) {
  std::vector<Character*> squad;
  for (int i = 0; i < 6; ++i) squad.push_back(Make("Knight", glm::vec3(-10.f + 4.f * i, 3.f, -30.f)));
  // The order to attack needs someone to run to; the assertion on the running action below depends
  // on this opponent.
  Make("TerrorAK47", glm::vec3(0.f, 3.f, 30.f), /*enemy=*/true);
  engine_->Step();
  GameModel::OnPlayerSelectAttackInvoke();
  engine_->Step();
  std::set<int> phases;  // in hundredths of the running clip's time
  // The cast cuts off the rest, so 0.371 s and 0.379 s both count as phase 37.
  for (Character* c : squad) {
    ASSERT_EQ(c->action(), &Character::ActionRunningToOpponent);
    const Animation* clips = c->GetComponent<Animation>();
    ASSERT_TRUE(clips && clips->IsPlaying("Running"));
    phases.insert(static_cast<int>(clips->GetTime("Running") * 100.f));
  }
  // Six runners must show at least five different phases, which leaves room for one chance match.
  EXPECT_GE(phases.size(), 5u) << "runners move in step";
}

TEST_F(CharacterTemplateTest, OnlyFirearmKindsSpendTimeReloading) {
  struct Case {
    const char* kind;
    bool reloads;
  };
  const Case cases[] = {{"UnarmedKnight", false}, {"Knight", false}, {"Giant", false}, {"Rifleman", true},
                        {"ArmyM4", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Character* unit = Make(c.kind, glm::vec3(0.f, 3.f, -30.f));
    ASSERT_NE(unit, nullptr);
    engine_->Step();
    unit->AmmoCurrent = 0;
    unit->StartReloading();
    // The magazine is full as soon as the call returns, even for kinds that then spend time in the
    // reload action. Ammunition therefore does not tell whether a reload is still going on.
    EXPECT_EQ(unit->AmmoCurrent, unit->AmmoMaxCount);
    EXPECT_EQ(unit->action() == &Character::ActionReloading, c.reloads);
    if (!c.reloads) EXPECT_EQ(unit->action(), &Character::ActionRunningToOpponent) << "the reload ends in its own frame";
  }
}

TEST_F(CharacterTemplateTest, AHurtUnitShowsItsHealthBarFacingTheCamera) {
  Character* hurt = Make("Rifleman", glm::vec3(0.f, 3.f, -30.f));
  // The second unit is the control: a bar shown for everyone after any hit would fail on it.
  Character* whole = Make("Rifleman", glm::vec3(6.f, 3.f, -30.f));
  engine_->Step();
  ASSERT_TRUE(hurt->health && whole->health);
  EXPECT_FALSE(hurt->health->activeSelf()) << "an untouched unit shows no bar";
  // The full width is read before the hit, because the template's bar need not have a scale of 1.
  const float full = hurt->healthbar->transform()->localScale().x;
  hurt->Damage(25.f);
  engine_->Step();
  EXPECT_TRUE(hurt->health->activeSelf());
  EXPECT_FALSE(whole->health->activeSelf());
  // 25 points of damage must leave three quarters of the bar, as for a unit with 100 lives.
  EXPECT_NEAR(hurt->healthbar->transform()->localScale().x, full * 0.75f, 1e-3f);
  // The bar's face (its -Z side) looks at the camera.
  const glm::vec3 toCamera = Camera::main()->transform()->position() - hurt->health->transform()->position();
  // A negative product means that forward points away from the camera, so the face on the other
  // side is turned towards it. This checks the half-space, not the exact angle.
  EXPECT_LT(glm::dot(hurt->health->transform()->forward(), toCamera), 0.f);
}

}  // namespace
}  // namespace tv
