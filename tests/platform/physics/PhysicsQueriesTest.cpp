// Physics::Raycast, Linecast and OverlapSphere over collider components, and LayerMask.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace tv {
namespace {

using PhysicsQueries = test::PhysicsFixture;
// Places colliders at known coordinates, sends rays, lines and spheres at them and compares the
// hits with distances worked out by hand. Many rays start at the origin and run along +z, so a hit
// distance is the z of the face that was struck. Other tests change, disable or destroy colliders
// between queries to pin down when a query sees the change: at once, after SyncTransforms or after
// a new frame. This tolerance covers the rounding in those comparisons.
constexpr float kTol = 1e-4f;

TEST_F(PhysicsQueries, RaycastFindsCollidersAtTheirWorldScaleAndTurn) {
  BoxCollider* box = Box("Box", {0, 0, 10});
  box->transform()->SetLocalScale({2, 4, 6});  // the box is 6 deep along z
  box->center = {0, 0, -0.5f};                 // scaled too: 3 m towards the ray
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, box);
  // The offset of -0.5 scales by 6 to -3, so the box's centre is at z = 7; its half depth of 3
  // puts the near face at z = 4.
  EXPECT_NEAR(hit.distance, 10.0f - 3.0f - 3.0f, kTol);
  EXPECT_NEAR(hit.normal.z, -1.0f, kTol);

  Transform* holder = Make("Holder", {20, 0, 0})->transform();
  holder->SetLocalScale(glm::vec3(3.0f));
  holder->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  auto* capsule = Make("Capsule", {20, 0, 0}, holder)->AddComponent<CapsuleCollider>();
  capsule->radius = 0.25f;
  capsule->height = 2.0f;  // along the object's y, which the holder turns onto world -x
  ASSERT_TRUE(Physics::Raycast({40, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider, capsule);
  // The holder's scale of 3 makes the height 6, so the capsule reaches 3 m either side of x = 20.
  EXPECT_NEAR(hit.point.x, 23.0f, kTol);
  ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
  // Across its length the capsule measures its scaled radius, 0.25 × 3.
  EXPECT_NEAR(hit.point.y, 0.75f, kTol);
}

TEST_F(PhysicsQueries, HitNamesTheRigidbodyAndItsTransformForChildColliders) {
  GameObject* tank = Make("Tank", {0, 0, 10});
  auto* rb = tank->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  auto* hull = Make("Hull", {0, 0, 10}, tank->transform())->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, hull);
  EXPECT_EQ(hit.rigidbody, rb);
  // The body's transform, not that of the hull that was hit.
  EXPECT_EQ(hit.transform, tank->transform());
  EXPECT_EQ(hull->attachedRigidbody(), rb);
}

TEST_F(PhysicsQueries, LayersAndTriggersDecideWhatRaysSee) {
  BoxCollider* ignored = Box("Ignored", {0, 0, 5});
  ignored->gameObject()->SetLayer(Physics::IgnoreRaycastLayer);
  BoxCollider* trigger = Box("Trigger", {0, 0, 10});
  trigger->isTrigger = true;
  BoxCollider* wall = Box("Wall", {0, 0, 15});
  wall->gameObject()->SetLayer(8);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, trigger) << "layer 2 is left out by default; triggers are hit by default";
  // With all layers asked for, the box on layer 2 at z = 5 is the nearest again.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, Physics::AllLayers));
  EXPECT_EQ(hit.collider, ignored);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, wall);
  // Changes the default for the calls below that pass no trigger argument.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, wall);
  // Nothing is left to hit: the mask drops the wall's layer 8, the default layers leave out layer
  // 2, and triggers are now off.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::DefaultRaycastLayers & ~(1 << 8)));
  // The wall's near face is at 15 - 0.5 = 14.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 14.4f)) << "short of the wall";

  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 20}));
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 14}));
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 20}, Physics::DefaultRaycastLayers & ~(1 << 8)));
}

TEST_F(PhysicsQueries, DestroyedObjectsAreNotFoundEvenInTheFrameTheyDie) {
  BoxCollider* front = Box("Front", {0, 0, 5});
  BoxCollider* back = Box("Back", {0, 0, 10});
  // Lets the colliders live through a frame first, so the destruction below concerns objects
  // already in use.
  engine.Step();
  Object::Destroy(front->gameObject());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, back);
  // The sphere covers z = 4 to 6, where the destroyed box stood; the other box starts at 9.5.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 1.0f), std::vector<Collider*>{});
  engine.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, back);
}

TEST_F(PhysicsQueries, CollidersFollowTheirTransformAndSettings) {
  BoxCollider* box = Box("Box", {0, 0, 10});
  box->transform()->SetPosition({0, 0, 20});  // moved after creation, before any sync: seen at once
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 19.5f, kTol);

  box->transform()->SetPosition({0, 0, 30});
  box->size = {1, 1, 3};
  // Brings the new position and the new size over together, without a frame: 30 - 1.5 = 28.5.
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 28.5f, kTol);

  box->transform()->SetPosition({0, 0, 40});
  engine.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 38.5f, kTol) << "a new frame syncs";

  box->SetEnabled(false);
  // Switching the component or its object takes effect on the next query, with no sync or step in
  // between.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueries, BoundsCoverTheWorldShape) {
  BoxCollider* box = Box("Box", {1, 2, 3}, {2, 2, 2});
  box->transform()->SetLocalScale({1, 3, 1});
  Physics::SyncTransforms();
  const Bounds b = box->bounds();
  EXPECT_NEAR(b.center.y, 2.0f, kTol);
  EXPECT_NEAR(b.size.x, 2.0f, kTol);
  // The scale stretches the height of 2 by 3, while the centre stays where the object is.
  EXPECT_NEAR(b.size.y, 6.0f, kTol);
}

TEST_F(PhysicsQueries, OverlapSphereListsTouchingCollidersInCreationOrder) {
  SphereCollider* a = Ball("A", {1, 0, 0});
  Box("Far", {10, 0, 0});
  BoxCollider* b = Box("B", {0, 0, 2});
  SphereCollider* trigger = Ball("T", {0, 1, 0});
  trigger->isTrigger = true;
  // Touching is enough: B's centre is 2 m away, but its near face at z = 1.5 lies within 1.6. The
  // order is that of creation, not of distance.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.6f), (std::vector<Collider*>{a, b, trigger}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore),
            (std::vector<Collider*>{a, b}));
}

TEST_F(PhysicsQueries, PlaneAndTerrainMakeGround) {
  auto* plane = Make("Plane", {0, -1, 0})->AddComponent<PlaneCollider>();
  RaycastHit hit;
  // Far out to the side, since the plane has no edge there.
  ASSERT_TRUE(Physics::Raycast({500, 10, -300}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, plane);
  EXPECT_NEAR(hit.point.y, -1.0f, kTol);

  auto* flat = Make("Flat", {0, 2, 0})->AddComponent<TerrainCollider>();
  flat->size = {50, 10, 50};
  ASSERT_TRUE(Physics::Raycast({10, 10, 10}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, flat);
  EXPECT_NEAR(hit.point.y, 2.0f, kTol);
  // A miss becomes null here, so the check also fails when the ray finds nothing.
  EXPECT_EQ(Physics::Raycast({-1, 10, 10}, {0, -1, 0}, hit) ? hit.collider : nullptr, plane) << "spans +x from origin";

  auto* hill = Make("Hill", {100, 0, 0})->AddComponent<TerrainCollider>();
  hill->size = {20, 8, 20};
  hill->resolution = 3;
  // Nine heights, 10 m apart over the 20 m square. The middle one lies at x = 110, z = 10, where
  // the ray comes down, and 1 × the size's 8 m gives the peak.
  hill->heights = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  ASSERT_TRUE(Physics::Raycast({110, 20, 10}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, hill);
  EXPECT_NEAR(hit.point.y, 8.0f, 1e-3f);

  LogCapture log;
  hill->heights.pop_back();  // no longer a 3 × 3 grid
  // The heights were edited in place, so the component is told to rebuild before the sync.
  hill->RefreshShape();
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({110, 20, 10}, {0, -1, 0}, hit));
  // y = 0 is the hill's own base; had the collider vanished, the ray would have reached the plane
  // at -1.
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "falls back to flat ground";
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(LayerMaskNames, MapNamesToLayersAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  LayerMask::SetLayerName(9, "Units");
  EXPECT_EQ(LayerMask::LayerToName(9), "Units");
  static int run = 0;  // unknown names are reported once per run of the program
  // The counter gives a new name each time the test repeats within one process; with a fixed name
  // the second round would log nothing.
  const std::string unknown = "Nope" + std::to_string(run++);
  LogCapture log;
  // An unknown name adds no bit: 1 + 512 = 513.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Units", unknown}), (1 << 0) | (1 << 9));
  EXPECT_EQ(LayerMask::GetMask({unknown}), 0);
  // Two lookups of the same unknown name, one line.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace tv
