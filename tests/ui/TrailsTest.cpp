/*
 * Checks how an emitter lays a ribbon mesh behind a moving object, fades it and removes it. Make
 * puts an emitter on a fresh object, Frame advances the engine and then shifts that object, and
 * the tests read the arrays of the newest trail. Removal is checked through handles, because a
 * ribbon is an object of its own that can outlive its emitter.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/Trails/TrailEmitter.h"

namespace tv::Trails {
namespace {

class TrailsTest : public testing::Test {
 protected:
  // An emitter on an object that moves 1 along x every frame.
  TrailEmitter* Make(int roughness = 0, bool soft = false, float decay = 1.f) {
    // Each call replaces mover_, so Frame moves only the object made last.
    mover_ = GameObject::Create("Rocket")->transform();
    auto* e = mover_->gameObject()->AddComponent<TrailEmitter>();
    e->roughness = roughness;
    e->softSourceEnd = soft;
    e->decayTime = decay;
    e->width = 0.5f;
    return e;
  }
  void Frame() {
    // The step comes before the move, so the first cross-section is laid at the starting position.
    engine_.Step();
    if (Transform* mover = mover_.get()) mover->SetPosition(mover->position() + glm::vec3(1, 0, 0));
  }
  // The emitter must have a trail already, because back() on an empty list is undefined.
  Trail& Last(TrailEmitter* e) { return *e->trails.back(); }
  Engine engine_;
  Handle<Transform> mover_;  // the emitter's object may be destroyed by the test
};

TEST_F(TrailsTest, AddsACrossSectionOnTheFirstFrameThenEveryRoughnessPlusOne) {
  for (int r : {0, 1, 3}) {
    TrailEmitter* e = Make(r);
    std::vector<int> added;
    std::size_t before = 0;
    for (int f = 0; f < 12; ++f) {
      Frame();
      // A growing vertex count marks a frame that added a cross-section. With roughness 3 the list
      // becomes 0, 4, 8.
      if (Last(e).verts.size() > before) added.push_back(f);
      before = Last(e).verts.size();
    }
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.front(), 0) << "roughness " << r;
    for (std::size_t i = 1; i < added.size(); ++i) EXPECT_EQ(added[i] - added[i - 1], r + 1) << "roughness " << r;
    Object::Destroy(e->gameObject());
    engine_.Step();
  }
}

TEST_F(TrailsTest, LaysOutAlternatingCrossSectionsAndShowsFromTheSecond) {
  TrailEmitter* e = Make();
  Frame();
  Trail& t = Last(e);
  EXPECT_EQ(t.verts.size(), 2u);
  EXPECT_TRUE(t.tris.empty());
  EXPECT_EQ(t.mesh->vertexCount(), 0) << "no visible mesh from one cross-section";
  EXPECT_EQ(t.uvs[0], glm::vec2(1, 0));  // up side first, u = 1
  EXPECT_EQ(t.uvs[1], glm::vec2(0, 0));
  EXPECT_NEAR(t.verts[0].y - t.verts[1].y, 0.5f, 1e-5);
  Frame();
  EXPECT_EQ(t.uvs[2], glm::vec2(0, 1));  // down side first now, v = 1
  EXPECT_EQ(t.uvs[3], glm::vec2(1, 1));
  EXPECT_NEAR(t.verts[3].y - t.verts[2].y, 0.5f, 1e-5);
  // Because the sides alternate, vertices 0 to 3 run around the edge of the quad, and the diagonal
  // from 0 to 2 splits it into two triangles.
  EXPECT_EQ(t.tris, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(t.mesh->vertexCount(), 4);
  Frame();
  EXPECT_EQ(t.uvs[4], glm::vec2(1, 0));
  // Three cross-sections enclose two quads of six indices each.
  EXPECT_EQ(t.tris.size(), 12u);
  EXPECT_EQ(t.mesh->colors().size(), 6u);
}

TEST_F(TrailsTest, ColoursWithAndWithoutASoftLeadingEdge) {
  for (bool soft : {false, true}) {
    // Against a decay time of 100 s, three frames of ageing hardly count, so a clear vertex must
    // come from the edge rules.
    TrailEmitter* e = Make(0, soft, 100.f);
    for (int f = 0; f < 3; ++f) Frame();
    const Trail& t = Last(e);
    // With two vertices per cross-section, indices 0, 2 and 4 stand for the oldest, middle and
    // newest one.
    ASSERT_EQ(t.cols.size(), 6u);
    EXPECT_LT(t.cols[0].a, 0.01f) << "the first cross-section is clear, soft " << soft;
    EXPECT_GT(t.cols[2].a, 0.9f) << "soft " << soft;
    if (soft) EXPECT_LT(t.cols[4].a, 0.01f) << "the newest cross-section is clear";
    else EXPECT_GT(t.cols[4].a, 0.9f);
    Object::Destroy(e->gameObject());
    engine_.Step();
  }
}

TEST_F(TrailsTest, FadesInDecayTimeDiesWhenFinishedAndStaysBounded) {
  TrailEmitter* e = Make(0, false, 0.5f);
  for (int f = 0; f < 600; ++f) Frame();  // ten seconds of drawing
  // At 60 frames a second, 0.5 s covers 30 cross-sections, with 4 to spare. Keeping them all would
  // give about 1200 vertices.
  EXPECT_LE(Last(e).verts.size(), 2u * (30 + 4)) << "faded cross-sections are dropped";
  Handle<GameObject> mesh = Last(e).trail;
  e->EndTrail();
  EXPECT_FALSE(e->Active());
  e->EndTrail();  // already finished: nothing
  // 27 frames are 0.45 s, and the 4 that follow bring the total to about 0.52 s, just past the
  // decay time.
  for (int f = 0; f < 27; ++f) Frame();
  ASSERT_EQ(e->trails.size(), 1u) << "still fading a few frames before 0.5 s";
  for (int f = 0; f < 4; ++f) Frame();
  EXPECT_TRUE(e->trails.empty());
  EXPECT_EQ(mesh.get(), nullptr);

  e->NewTrail();
  e->EndTrail();  // ended before its first cross-section: removed at once
  Frame();
  EXPECT_TRUE(e->trails.empty());
}

TEST_F(TrailsTest, NoDecayTimeClearsAtOnce) {
  TrailEmitter* e = Make(0, false, 0.f);
  for (int f = 0; f < 3; ++f) Frame();
  for (const glm::vec4& c : Last(e).cols) EXPECT_EQ(c.a, 0.f);
  e->EndTrail();
  Frame();
  EXPECT_TRUE(e->trails.empty());
}

TEST_F(TrailsTest, RibbonsOfADestroyedEmitterFadeOutAndGo) {
  TrailEmitter* e = Make(0, false, 0.2f);
  for (int f = 0; f < 10; ++f) Frame();
  // Taken before the emitter is destroyed, because e must not be used afterwards.
  Handle<GameObject> mesh = Last(e).trail;
  Object::Destroy(e->gameObject());
  Frame();
  ASSERT_NE(mesh.get(), nullptr);
  // 20 frames are about 0.33 s, well past the 0.2 s decay.
  for (int f = 0; f < 20; ++f) engine_.Step();
  EXPECT_EQ(mesh.get(), nullptr);
}

}  // namespace
}  // namespace tv::Trails
