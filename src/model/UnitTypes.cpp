/*
 * Turns a unit kind into its name by using its number as an index into a fixed table.
 */
#include "model/UnitTypes.h"

#include <array>
#include <string_view>

namespace tv {

namespace {
// The order must match the enum exactly, as the position is the kind's number: entry 4 is
// "Goblin". UnitsRegistry builds template paths from these names ("Units/Goblin"), so renaming one
// changes which template is loaded. One name too many does not compile, but one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, UnitTypesCount> kNames = {
    "GoldMiner", "UnarmedKnight", "Archer", "Giant", "Goblin", "Bot",
    "Wizard", "ShieldKnight", "Cavalry", "GoblinCavalry", "EnemyViking", "GoldMinerAlien",
    "BotAlien", "GoblinAlien", "GiantAlien", "Random", "Skeleton", "Zombie0",
    "Zombie1", "ZombieShield", "ZombieShieldFast", "Spider", "GiantZombie", "GiantZombieWeapon",
    "Zombie0Weapon", "Zombie1Weapon", "SpikyZombie", "GiantSpikyZombie", "MuscleZombie", "MuscleZombieArmored",
    "MuscleZombieArmoredWeapon", "ShieldKnightLight", "Pyro", "Rifleman", "ScifiRifleman", "LandShark",
    "GiantArmorZombie", "LandSharkArmored", "Golem", "FastRed", "GiantRed", "IkkoIkki",
    "GiantNinja", "ShieldKnightRed", "Knight", "MuscleGiant", "GiantNinjaV2", "CircleEnemy",
    "CircleEnemyB", "CircleEnemyC", "CircleEnemyD", "CircleEnemyE", "CircleEnemyF", "BadKnight",
    "GiantB", "GiantC", "KnightGrey", "GiantY", "AlienGiant", "AlienRifleman",
    "AlienKnight", "GiantIce", "SpiderIce", "IceCircleEnemy", "GiantStick", "GiantDemon",
    "GiantPyramid", "TerrorPistolA", "TerrorSVD", "TerrorAK47", "TerrorMP5K", "TerrorMAC10",
    "TerrorAKSU", "TerrorShotgunA", "TerrorShotgunB", "TerrorM249", "ArmyShotgunB", "ArmyM4",
    "TankPanzerV", "TankPZJAG", "TankPZVI", "TankHumvee", "TankHunter", "TankGhostWind",
    "TankPyro", "Turret",
};
}  // namespace

std::string UnitTypeName(UnitTypes type) {
  const int i = static_cast<int>(type);
  // Numbers cast to the enum can lie outside the table, so they are caught before indexing: 90
  // gives "90".
  if (i < 0 || i >= UnitTypesCount) return std::to_string(i);
  return std::string(kNames[i]);
}

}  // namespace tv
