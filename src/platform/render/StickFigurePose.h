#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tv {

/// The body poses a stick figure can take; each is a loop or a one-shot driven by a phase 0..1.
enum class PoseKind : std::uint8_t { Idle, Walk, Run, Attack, Shoot, Throw, Cast, Mine, Crouch, CrouchShoot, Die };

/// What the figure holds; also decides how an attack looks (a bow or any firearm shoots, a blade swings). Data
/// name the kinds by number, so new ones go at the end.
enum class FigureWeapon : std::uint8_t {
  None, Sword, Spear, Bow, Gun, Staff, Pickaxe, Shield,
  Rifle,    ///< a long gun
  Shotgun,  ///< short and thick
  Heavy,    ///< a machine gun with its ammunition box
  Pistol,   ///< held out in one hand
  Flamer,   ///< a nozzle, with the fuel tank on the back
};

/// What the figure wears on its head.
enum class FigureHat : std::uint8_t { None, Helmet, Cap };

/// True for the weapons that shoot.
bool IsRanged(FigureWeapon weapon);

/// Picks the pose for an animator state or clip name by the words in it ("Running" -> Run, "Attacking" ->
/// Attack, "Death" -> Die, "CrouchAttack" -> CrouchShoot, ...); unknown names stand idle.
PoseKind PoseKindFromStateName(std::string_view stateName);
/// Attack with a ranged weapon becomes Shoot.
PoseKind ResolvePose(PoseKind pose, FigureWeapon weapon);

/// One cylinder of the figure from `a` to `b` (figure space: feet on y = 0, facing +Z, about 2 units tall).
struct FigureSegment {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.05f;
  /// True for the held weapon, which is drawn in its own colour.
  bool weapon = false;
};

/// A posed figure: torso, arms, legs and the weapon as segments, plus the head sphere.
struct FigurePose {
  static constexpr int kMaxSegments = 12;
  std::array<FigureSegment, kMaxSegments> segments{};
  int segmentCount = 0;
  glm::vec3 headCentre{0.0f};
  // Limbs and head are drawn thick enough to read as a figure from the battle camera, some 70 away.
  float headRadius = 0.23f;
};

/// Evaluates `pose` at `phase` (wrapped into 0..1 for loops; clamped for Die, which ends lying down).
/// Deterministic and allocation-free: a battle evaluates thousands per frame.
FigurePose EvaluatePose(PoseKind pose, float phase, FigureWeapon weapon = FigureWeapon::None,
                        FigureHat hat = FigureHat::None);

}  // namespace tv
