/*
 * Turns the player's troop count into a damage multiplier, where the steps for the two thresholds
 * multiply together instead of replacing each other. The Current functions feed live GameModel
 * values to the others, which depend only on their arguments.
 */
#include "units/CatchUpFactors.h"

#include "model/GameModel.h"

namespace tv {

float CatchUpFactors::StandingAttack(bool attackerIsEnemy, int n, int a, int b) {
  const float step = attackerIsEnemy ? 0.5f : 2.5f;
  float f = 1.f;
  if (n < a) f *= step;
  if (n < b) f *= step;
  return f;
}

float CatchUpFactors::AttackFromCover(bool attackerIsEnemy, int n, int a, int b) {
  float f = 1.f;
  // Example with a = 5 and b = 3: n = 2 gives an enemy 0.5 × 0.25 = 0.125 and the player's side
  // 1.5 × 2.5 = 3.75.
  if (n < a) f *= attackerIsEnemy ? 0.5f : 1.5f;
  if (n < b) f *= attackerIsEnemy ? 0.25f : 2.5f;
  if (n >= ManyTroops) f *= attackerIsEnemy ? 2.25f : 0.85f;
  return f;
}

float CatchUpFactors::Blast(bool attackerIsEnemy, int n, int a, int b) {
  const float step = attackerIsEnemy ? 0.5f : 1.5f;
  float f = 1.f;
  if (n < a) f *= step;
  if (n < b) f *= step;
  return f;
}

float CatchUpFactors::CurrentBlast(bool attackerIsEnemy) {
  return Blast(attackerIsEnemy, static_cast<int>(GameModel::PlayerTroops.size()), GameModel::MinTroopsCountA,
               GameModel::MinTroopsCountB);
}

float CatchUpFactors::Current(bool attackerIsEnemy, bool fromCover) {
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  return fromCover ? AttackFromCover(attackerIsEnemy, n, GameModel::MinTroopsCountA, GameModel::MinTroopsCountB)
                   : StandingAttack(attackerIsEnemy, n, GameModel::MinTroopsCountA, GameModel::MinTroopsCountB);
}

}  // namespace tv
