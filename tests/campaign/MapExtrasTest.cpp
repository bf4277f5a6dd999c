// The map's tutorial arrow, the enemy house picture, the victory stars and the outro timer.
#include <string>

#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "campaign/OutroScene.h"
#include "campaign/SetEnemyHouseGameImage.h"
#include "campaign/TutorialArrowFirstMission.h"
#include "campaign/VictoryStars.h"
#include "model/GameModel.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace tv {
namespace {

class MapExtrasTest : public test::MapFixture {
 protected:
  // The camera starts away from the origin, at a distance of about 20.8, so an arrow that measured
  // from the origin instead of from the starting position would vanish without any move.
  Transform* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<Camera>();
    go->transform()->SetPosition({5.f, 20.f, -3.f});
    return go->transform();
  }
  // Returns a Handle rather than a raw pointer because the arrow removes itself; the handle then
  // tests false, which the tests use to see that it has gone.
  Handle<GameObject> MakeArrow() {
    GameObject* go = GameObject::Create("TutorialArrow");
    go->AddComponent<TutorialArrowFirstMission>();
    return go;
  }
};

TEST_F(MapExtrasTest, TheArrowGoesOnceTheCameraMovesMoreThanTenUnits) {
  struct Case {
    glm::vec3 move;
    bool dismissed;
  };
  // Exactly 10 units is not enough, whether along one axis or as the diagonal 6, 8. The move 6,
  // 8.01 measures about 10.008 and dismisses the arrow, as does 10.01 along z.
  for (const Case c : {Case{{10.f, 0.f, 0.f}, false}, Case{{0.f, 0.f, -10.01f}, true}, Case{{6.f, 8.f, 0.f}, false},
                       Case{{6.f, 8.01f, 0.f}, true}}) {
    PlayerPrefs::DeleteAll();
    Transform* camera = MakeCamera();
    Handle<GameObject> arrow = MakeArrow();
    // Gives the arrow a frame with the camera at its starting position before the move.
    engine_.Step();
    camera->SetPosition(camera->position() + c.move);
    engine_.Step();
    engine_.Step();
    EXPECT_EQ(!arrow, c.dismissed) << "move " << glm::length(c.move);
    EXPECT_EQ(GameModel::TutorialFinished(), c.dismissed);
    EXPECT_EQ(GameModel::FirstMissionPressed(), c.dismissed);
    Object::Destroy(camera->gameObject());
    if (arrow) Object::Destroy(arrow.get());
    // Lets the removals take effect, so the next case does not meet this case's camera or arrow.
    engine_.Step();
  }
}

TEST_F(MapExtrasTest, TheArrowGoesOnAMissionPressOrAtOnceOnceTheTutorialIsOver) {
  MakeCamera();
  Handle<GameObject> pressed = MakeArrow();
  engine_.Step();
  GameModel::OnPressMissionInvoke();
  engine_.Step();
  EXPECT_FALSE(pressed);
  // The event is static and outlives the arrow, so a handler left behind would still be called
  // after its object was destroyed.
  EXPECT_EQ(GameModel::OnPressMission.count(), 0u) << "it left the event";

  // Clears what the first arrow stored, so the FIRST_MISSION_PRESSED value read at the end must
  // come from the second one.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("TUTORIAL_FINISHED", 1);
  Handle<GameObject> late = MakeArrow();
  engine_.Step();
  EXPECT_FALSE(late) << "gone on its first frame";
  EXPECT_EQ(PlayerPrefs::GetInt("FIRST_MISSION_PRESSED", -1), 1);
}

TEST_F(MapExtrasTest, VictoryStarsShowOneToAllStarsByTheDraw) {
  for (int draw = 0; draw < 3; ++draw) {
    // The script holds a single integer, the one the component will draw: 0, 1 or 2 shows one, two
    // or three stars. No integer may be left over afterwards.
    ScriptedRandom random({draw});
    GameObject* panel = GameObject::Create("Victory panel");
    VictoryStars* stars = panel->AddComponent<VictoryStars>();
    for (int i = 0; i < 3; ++i) stars->_stars.emplace_back(GameObject::Create("Star" + std::to_string(i)));
    engine_.Step();
    int shown = 0;
    for (auto& s : stars->_stars) shown += s->activeSelf();
    EXPECT_EQ(shown, draw + 1) << "draw " << draw;
    EXPECT_TRUE(stars->_stars[0]->activeSelf());
    EXPECT_EQ(random.intsLeft(), 0);
  }
  ScriptedRandom untouched({2});
  GameObject::Create("Empty panel")->AddComponent<VictoryStars>();
  engine_.Step();
  EXPECT_EQ(untouched.intsLeft(), 1) << "no stars, no draw";
}

TEST_F(MapExtrasTest, TheEnemyHouseShowsTheLastPressedPicture) {
  // An empty picture must leave the renderer's existing sprite alone, hence Square. Otherwise the
  // sprite's name is the last part of the path, Mission2_3.
  for (const std::string picture : {std::string("sprites/map/Mission2_3"), std::string()}) {
    GameModel::EnemyHouseSprite = picture;
    GameObject* house = GameObject::Create("House");
    SpriteRenderer* renderer = house->AddComponent<SpriteRenderer>();
    renderer->sprite = SpriteLibrary::Load("Square");
    house->AddComponent<SetEnemyHouseGameImage>()->_spriteRenderer = renderer;
    engine_.Step();
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name(), picture.empty() ? "Square" : "Mission2_3");
  }
}

TEST_F(MapExtrasTest, TheOutroScenesHandOnOnTheirTimers) {
  ASSERT_TRUE(engine_.LoadSceneNow("Outro0"));
  // The runs add up: 2.4 s has no fade, 2.6 s shows it, 6.9 s is still Outro0, 8.0 s is Outro1 and
  // 15.0 s is the map.
  engine_.RunSeconds(2.4);
  EXPECT_EQ(GameObject::Find("Canvas/Fade"), nullptr);
  engine_.RunSeconds(0.2);
  EXPECT_NE(GameObject::Find("Canvas/Fade"), nullptr) << "shown at 2.5 s";
  engine_.RunSeconds(4.3);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Outro0");
  engine_.RunSeconds(1.1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Outro1") << "at 8 s";
  engine_.RunSeconds(7.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Map") << "at 15 s";

  // Without a fade cover the timer still hands on.
  OutroScene* bare = GameObject::Create("Outro")->AddComponent<OutroScene>();
  // Both fields are set before the component's first frame; 1.2 s then carries the timer past its
  // one second.
  bare->_startNextSceneTime = 1.f;
  bare->_nextSceneName = "Outro1";
  engine_.RunSeconds(1.2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Outro1");
}

}  // namespace
}  // namespace tv
