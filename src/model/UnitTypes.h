#pragma once
// The unit kinds of the catalogue. `Random` (15) is not a unit: on a spawn point it means "draw the kind".
#include <string>

namespace tv {

enum class UnitTypes : int {
  GoldMiner = 0, UnarmedKnight = 1, Archer = 2, Giant = 3,
  Goblin = 4, Bot = 5, Wizard = 6, ShieldKnight = 7,
  Cavalry = 8, GoblinCavalry = 9, EnemyViking = 10, GoldMinerAlien = 11,
  BotAlien = 12, GoblinAlien = 13, GiantAlien = 14, Random = 15,
  Skeleton = 16, Zombie0 = 17, Zombie1 = 18, ZombieShield = 19,
  ZombieShieldFast = 20, Spider = 21, GiantZombie = 22, GiantZombieWeapon = 23,
  Zombie0Weapon = 24, Zombie1Weapon = 25, SpikyZombie = 26, GiantSpikyZombie = 27,
  MuscleZombie = 28, MuscleZombieArmored = 29, MuscleZombieArmoredWeapon = 30, ShieldKnightLight = 31,
  Pyro = 32, Rifleman = 33, ScifiRifleman = 34, LandShark = 35,
  GiantArmorZombie = 36, LandSharkArmored = 37, Golem = 38, FastRed = 39,
  GiantRed = 40, IkkoIkki = 41, GiantNinja = 42, ShieldKnightRed = 43,
  Knight = 44, MuscleGiant = 45, GiantNinjaV2 = 46, CircleEnemy = 47,
  CircleEnemyB = 48, CircleEnemyC = 49, CircleEnemyD = 50, CircleEnemyE = 51,
  CircleEnemyF = 52, BadKnight = 53, GiantB = 54, GiantC = 55,
  KnightGrey = 56, GiantY = 57, AlienGiant = 58, AlienRifleman = 59,
  AlienKnight = 60, GiantIce = 61, SpiderIce = 62, IceCircleEnemy = 63,
  GiantStick = 64, GiantDemon = 65, GiantPyramid = 66, TerrorPistolA = 67,
  TerrorSVD = 68, TerrorAK47 = 69, TerrorMP5K = 70, TerrorMAC10 = 71,
  TerrorAKSU = 72, TerrorShotgunA = 73, TerrorShotgunB = 74, TerrorM249 = 75,
  ArmyShotgunB = 76, ArmyM4 = 77, TankPanzerV = 78, TankPZJAG = 79,
  TankPZVI = 80, TankHumvee = 81, TankHunter = 82, TankGhostWind = 83,
  TankPyro = 84, Turret = 85,
};

/// Number of kinds (0 to 85).
inline constexpr int UnitTypesCount = 86;

/// The kind's name as written above ("TerrorAK47"); a number that names no kind is written in decimal.
std::string UnitTypeName(UnitTypes type);

}  // namespace tv
