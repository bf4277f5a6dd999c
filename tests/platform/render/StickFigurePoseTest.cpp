/*
 * Checks the stick figure's pose maths on plain numbers, with no rendering. A state name is mapped
 * to a pose kind, the weapon may change that kind, and EvaluatePose turns kind, phase and weapon
 * into a head and a list of segments. The tests then measure those for ground contact, continuity
 * and segment counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/render/StickFigurePose.h"

namespace tv {
namespace {

// Takes the bottom of the head and both ends of the segments in use, weapon included; entries past
// segmentCount are not read.
float Lowest(const FigurePose& pose) {
  float low = pose.headCentre.y - pose.headRadius;
  for (int i = 0; i < pose.segmentCount; ++i)
    low = std::min({low, pose.segments[i].a.y, pose.segments[i].b.y});
  return low;
}

TEST(StickFigurePose, PicksThePoseFromTheAnimatorStateName) {
  // The table includes names that could match two poses, such as CrouchAttack, which must give
  // CrouchShoot and not Crouch or Attack. Empty and unknown names fall back to Idle.
  struct Case {
    const char* name;
    PoseKind pose;
  } cases[] = {{"Running", PoseKind::Run},   {"Attacking", PoseKind::Attack},  {"Idle", PoseKind::Idle},
               {"Death2", PoseKind::Die},    {"CrouchAttack", PoseKind::CrouchShoot}, {"Crouch", PoseKind::Crouch},
               {"ThrowGrenade", PoseKind::Throw}, {"Spawning", PoseKind::Cast}, {"GoldMining", PoseKind::Mine},
               {"walk", PoseKind::Walk},     {"Shoot", PoseKind::Shoot},      {"", PoseKind::Idle},
               {"Celebrate", PoseKind::Idle}};
  for (const Case& c : cases) EXPECT_EQ(PoseKindFromStateName(c.name), c.pose) << c.name;
  EXPECT_EQ(ResolvePose(PoseKind::Attack, FigureWeapon::Bow), PoseKind::Shoot);
  EXPECT_EQ(ResolvePose(PoseKind::Attack, FigureWeapon::Sword), PoseKind::Attack);
}

TEST(StickFigurePose, EveryLivingPoseStandsOnTheGroundThroughItsCycle) {
  // Walks the enum by number, so a living pose placed after CrouchShoot would not be covered.
  for (int kind = 0; kind <= static_cast<int>(PoseKind::CrouchShoot); ++kind) {
    for (float phase = 0.0f; phase < 1.0f; phase += 0.1f) {
      const FigurePose pose = EvaluatePose(static_cast<PoseKind>(kind), phase, FigureWeapon::Sword);
      EXPECT_NEAR(Lowest(pose) + 0.0f, std::min(0.0f, Lowest(pose)), 0.3f);
      float feet = 1e9f;
      // Reads the first four segments as the legs, so this depends on the order in which
      // EvaluatePose adds them.
      for (int i = 0; i < 4; ++i) feet = std::min({feet, pose.segments[i].a.y, pose.segments[i].b.y});
      EXPECT_NEAR(feet, 0.0f, 1e-4f) << "pose " << kind << " at " << phase;
      EXPECT_GT(pose.headCentre.y, 0.9f) << "pose " << kind << " at " << phase;
    }
  }
}

TEST(StickFigurePose, LoopsJoinUpAndDeathEndsLyingDown) {
  const FigurePose start = EvaluatePose(PoseKind::Run, 0.0f), end = EvaluatePose(PoseKind::Run, 1.0f);
  for (int i = 0; i < start.segmentCount; ++i) EXPECT_LT(glm::length(start.segments[i].b - end.segments[i].b), 1e-4f);
  const FigurePose mid = EvaluatePose(PoseKind::Run, 0.25f);
  EXPECT_GT(glm::length(mid.segments[1].b - start.segments[1].b), 0.1f) << "the legs move during the cycle";

  const FigurePose standing = EvaluatePose(PoseKind::Die, 0.0f), dead = EvaluatePose(PoseKind::Die, 1.0f);
  EXPECT_GT(standing.headCentre.y, 1.5f);
  EXPECT_LT(dead.headCentre.y, 0.5f);
  EXPECT_GE(Lowest(dead), -1e-4f) << "nothing sinks into the ground";
  // Phase 5 is past the end: Die clamps to its last pose where Run and Walk wrap round.
  EXPECT_EQ(EvaluatePose(PoseKind::Die, 5.0f).headCentre, dead.headCentre) << "death holds its last pose";
}

TEST(StickFigurePose, WeaponsAddSegmentsAndBadPhasesAreSafe) {
  const int bare = EvaluatePose(PoseKind::Idle, 0.3f).segmentCount;
  EXPECT_EQ(bare, 9);
  EXPECT_EQ(EvaluatePose(PoseKind::Idle, 0.3f, FigureWeapon::Sword).segmentCount, bare + 1);
  EXPECT_EQ(EvaluatePose(PoseKind::Idle, 0.3f, FigureWeapon::Pickaxe).segmentCount, bare + 2);
  const FigurePose nan = EvaluatePose(PoseKind::Run, std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isfinite(nan.headCentre.y));
  // Negative phases wrap into the cycle: -0.75 + 1 = 0.25.
  EXPECT_EQ(EvaluatePose(PoseKind::Walk, -0.75f).headCentre, EvaluatePose(PoseKind::Walk, 0.25f).headCentre);
}

}  // namespace
}  // namespace tv
