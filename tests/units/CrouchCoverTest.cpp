#include "units/CrouchCover.h"

#include <memory>

#include <gtest/gtest.h>

#include "UnitTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace tv {
namespace {

class CrouchCoverTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUnits();
    engine_ = std::make_unique<Engine>();
  }
  void TearDown() override {
    engine_.reset();
    test::ResetUnits();
  }
  static Transform* Point(glm::vec3 at) {
    Transform* t = GameObject::Create("Point")->transform();
    t->SetPosition(at);
    return t;
  }
  /// A wall at the origin with points sorted at start: two behind it (z = -2), one in front (z = +2), and one
  /// exactly at its x.
  CrouchCover* MakeCover() {
    GameObject* go = GameObject::Create("Wall");
    CrouchCover* c = go->AddComponent<CrouchCover>();
    c->_assignLRPointsAtStart = true;
    for (glm::vec3 p : {glm::vec3(-3.f, 0.f, -2.f), glm::vec3(3.f, 0.f, -2.f), glm::vec3(2.f, 0.f, 2.f),
                        glm::vec3(0.f, 0.f, -2.f)})
      c->CoverPointsToAssign.emplace_back(Point(p));
    return c;
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(CrouchCoverTest, JoinsTheListAfterATenthAndSortsAPointAtItsOwnXToTheLeft) {
  CrouchCover* cover = MakeCover();
  engine_->RunSeconds(0.08);
  EXPECT_TRUE(GameModel::CrouchCoverList.empty());
  engine_->RunSeconds(0.05);
  ASSERT_EQ(GameModel::CrouchCoverList.size(), 1u);
  ASSERT_EQ(cover->CoverPointsL.size(), 2u);
  EXPECT_FLOAT_EQ(cover->CoverPointsL[1]->position().x, 0.f);
  EXPECT_EQ(cover->CoverPointsR.size(), 2u);
  EXPECT_EQ(cover->CoverPointsTakenL.size(), 2u);
}

TEST_F(CrouchCoverTest, EachAskerGetsItsOwnPointAwayFromItsOpponentUntilItGivesItBack) {
  CrouchCover* cover = MakeCover();
  engine_->RunSeconds(0.2);
  Transform* opponent = Point(glm::vec3(0.f, 0.f, 30.f));  // beyond the wall's front
  Transform* a = Point(glm::vec3(-1.f, 0.f, -10.f));
  Transform* b = Point(glm::vec3(1.f, 0.f, -10.f));
  Transform* c = Point(glm::vec3(1.f, 0.f, -10.f));
  Transform* d = Point(glm::vec3(5.f, 0.f, -10.f));

  struct Case {
    Transform* asker;
    glm::vec3 expected;
  };
  // Behind the wall first (farthest from the opponent; equal distances go left, then in list order), the front
  // point last.
  const Case cases[] = {{a, {-3.f, 0.f, -2.f}}, {b, {3.f, 0.f, -2.f}}, {c, {0.f, 0.f, -2.f}}, {d, {2.f, 0.f, 2.f}}};
  for (const Case& k : cases) EXPECT_EQ(cover->GetCoverPoint(k.asker, opponent), k.expected);
  EXPECT_FALSE(cover->CoverPointsAvailable());

  // Every point held: beside the cover on the asker's side, 2 to 4 further along z.
  {
    ScriptedRandom draws({}, {0.5f, 0.25f});
    EXPECT_EQ(cover->GetCoverPoint(Point(glm::vec3(-9.f, 0.f, 0.f)), opponent), glm::vec3(-2.5f, 0.f, 2.5f));
  }
  {
    ScriptedRandom draws({}, {1.f, 1.f});
    EXPECT_EQ(cover->GetCoverPoint(Point(glm::vec3(9.f, 0.f, 0.f)), opponent), glm::vec3(3.f, 0.f, 4.f));
  }

  // Given back (camp over, defence or death), a point goes to the next asker.
  cover->ReleaseCoverPoint(b);
  EXPECT_TRUE(cover->CoverPointsAvailable());
  EXPECT_EQ(cover->GetCoverPoint(Point(glm::vec3(0.f, 0.f, -10.f)), opponent), glm::vec3(3.f, 0.f, -2.f));
  // An asker whose unit is gone frees its point too.
  Object::Destroy(a->gameObject());
  engine_->Step();
  EXPECT_EQ(cover->GetCoverPoint(Point(glm::vec3(0.f, 0.f, -10.f)), opponent), glm::vec3(-3.f, 0.f, -2.f));
}

TEST_F(CrouchCoverTest, ACoverWithAnEmptySideStillHandsOutTheOther) {
  GameObject* go = GameObject::Create("Rock");
  CrouchCover* cover = go->AddComponent<CrouchCover>();
  cover->CoverPointsL.emplace_back(Point(glm::vec3(-2.f, 0.f, 0.f)));
  engine_->RunSeconds(0.2);
  Transform* opponent = Point(glm::vec3(10.f, 0.f, 0.f));
  EXPECT_EQ(cover->GetCoverPoint(Point(glm::vec3(-5.f, 0.f, 0.f)), opponent), glm::vec3(-2.f, 0.f, 0.f));
  EXPECT_FALSE(cover->CoverPointsAvailable());
}

}  // namespace
}  // namespace tv
