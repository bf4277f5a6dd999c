#pragma once
// TankShell: the blasts the tanks, the turret and the secondary guns set off right at their target. Nothing flies
// from the gun: the blast object is made at the target, takes the shooter's side and goes off on its next frame.
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tv {

class GameObject;

struct TankShell {
  /// The large shell of the tanks and the turret.
  static constexpr std::string_view ShellPath = "Game/GrenadeExplosive2";
  /// The Humvee's grenade salvo.
  static constexpr std::string_view SalvoPath = "Game/ShootStreak";

  /// Makes `path` at `position` (no rotation); when it carries a grenade, that takes `isEnemy` and is set to go
  /// off at once. An object without a grenade is still made, sideless. Null when the path names no template.
  static GameObject* Blast(std::string_view path, const glm::vec3& position, bool isEnemy);
  /// Makes the salvo at `position` with `rotation`; every grenade of its group takes `isEnemy` and runs its own
  /// fuse.
  static GameObject* Salvo(const glm::vec3& position, const glm::quat& rotation, bool isEnemy);

  /// Shots fired this run (shells, salvos, missiles and secondary guns); the benchmark reads it.
  static inline long long Fired = 0;
};

}  // namespace tv
