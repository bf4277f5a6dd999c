/*
 * Builds the unit catalogue and draws kinds from fixed pools. Init fills both and must run before
 * a lookup or draw; Reinit picks the enemy's tank allowance from the level. GetRandomUnit uses up
 * that allowance first, counting in GameModel::EnemyTanks, then turns to the ordinary pool.
 */
#include "model/UnitsRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tv {

namespace {
// Both ends are included. Bands must not overlap, since emplace keeps the first entry made for a
// kind.
struct PriceBand {
  int first, last, costs, buildTime;
};
// Kinds 0 to 14 each have their own price; 17 to 43 and 44 to 85 share one per band.
constexpr PriceBand kPrices[] = {
    {0, 0, 45, 6},    {1, 1, 30, 6},    {2, 2, 70, 7},     {3, 3, 120, 7},  {4, 4, 20, 8},
    {5, 5, 300, 9},   {6, 6, 100, 11},  {7, 7, 80, 12},    {8, 8, 150, 9},  {9, 9, 180, 11},
    {10, 10, 30, 6},  {11, 11, 45, 6},  {12, 12, 300, 9},  {13, 13, 20, 8}, {14, 14, 120, 7},
    {17, 43, 120, 7}, {44, 85, 30, 6},
};
// The first two already fall between the bands; ShieldKnightLight (31) lies inside 17 to 43 and is
// kept out only by this list.
constexpr UnitTypes kUncatalogued[] = {UnitTypes::Random, UnitTypes::Skeleton, UnitTypes::ShieldKnightLight};
}  // namespace

void UnitsRegistry::Init() {
  std::map<UnitTypes, UnitInfo> info;
  for (const PriceBand& band : kPrices)
    for (int i = band.first; i <= band.last; ++i) {
      const auto type = static_cast<UnitTypes>(i);
      if (std::find(std::begin(kUncatalogued), std::end(kUncatalogued), type) != std::end(kUncatalogued)) continue;
      info.emplace(type, UnitInfo("Units/" + UnitTypeName(type), band.costs, band.buildTime));
    }
  // Replaces the whole catalogue, so pointers handed out by Find before a repeated Init are no
  // longer valid.
  UnitsInfo = std::move(info);
  // TerrorAK47 holds two of the ten places, which doubles its chance.
  DefaultUnits = {UnitTypes::TerrorPistolA, UnitTypes::TerrorSVD,     UnitTypes::TerrorAK47,     UnitTypes::TerrorAK47,
                  UnitTypes::TerrorMP5K,    UnitTypes::TerrorMAC10,   UnitTypes::TerrorAKSU,     UnitTypes::TerrorShotgunA,
                  UnitTypes::TerrorShotgunB, UnitTypes::TerrorM249};
  EnemyTanks = {UnitTypes::TankPanzerV,   UnitTypes::TankPZVI, UnitTypes::TankHunter,
                UnitTypes::TankGhostWind, UnitTypes::TankPyro, UnitTypes::Turret};
  DesertAllyUnits = {UnitTypes::ArmyM4, UnitTypes::ArmyShotgunB};
}

void UnitsRegistry::Reinit() {
  // Single-precision product, then the default rounding mode: halves go to the even neighbour (level 25 gives 2).
  const float tenth = static_cast<float>(GameModel::Level()) * 0.1f;
  const int n = static_cast<int>(std::nearbyint(tenth));
  // The upper end is exclusive, so the + 1 lets `n` itself be drawn: level 30 gives 0 to 3 tanks.
  TanksCurrent = Random::Range(0, n + 1);
  Debug::Log("TanksCurrent=  " + std::to_string(TanksCurrent) + "TanksMax = " + std::to_string(0));
}

UnitTypes UnitsRegistry::GetRandomUnit(const std::vector<UnitTypes>& units) {
  if (units.empty()) {
    Debug::LogWarning("UnitsRegistry: a unit pool is empty (catalogue not built yet?)");
    // Random has no catalogue entry, so Find returns null for it, while SpawnedKind turns it into
    // a goblin.
    return UnitTypes::Random;
  }
  return units[static_cast<size_t>(Random::Range(0, static_cast<int>(units.size())))];
}

UnitTypes UnitsRegistry::GetRandomUnit() {
  // The tank is counted when drawn: with an allowance of 2 and none counted, the first two draws
  // are tanks.
  if (GameModel::EnemyTanks < TanksCurrent) {
    GameModel::EnemyTanks += 1;
    return GetRandomUnit(EnemyTanks);
  }
  return GetRandomUnit(DefaultUnits);
}

UnitTypes UnitsRegistry::GetAllyUnit() { return GetRandomUnit(DesertAllyUnits); }

const UnitInfo* UnitsRegistry::Find(UnitTypes type) {
  auto it = UnitsInfo.find(type);
  return it == UnitsInfo.end() ? nullptr : &it->second;
}

}  // namespace tv
