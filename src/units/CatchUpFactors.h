#pragma once
// The catch-up factors: infantry damage is scaled by how many troops the player has left, so that a side short of
// troops is helped.

namespace tv {

struct CatchUpFactors {
  /// A standing attack: with n player troops and thresholds A and B, enemy damage × 0.5 below each threshold and
  /// player/ally damage × 2.5 below each.
  static float StandingAttack(bool attackerIsEnemy, int n, int a, int b);
  /// An attack from cover: enemy × 0.5 (n < A), × 0.25 (n < B), × 2.25 (n ≥ 11); player/ally × 1.5, × 2.5, × 0.85.
  static float AttackFromCover(bool attackerIsEnemy, int n, int a, int b);
  /// A grenade's blast: enemy × 0.5 below each threshold, player/ally × 1.5 below each.
  static float Blast(bool attackerIsEnemy, int n, int a, int b);
  /// The blast's factor with n, A and B read from the battle state now.
  static float CurrentBlast(bool attackerIsEnemy);
  /// The same, reading n, A and B from the battle state now.
  static float Current(bool attackerIsEnemy, bool fromCover);

  /// Fixed troop count from which the cover column applies (not a battle-state value).
  static constexpr int ManyTroops = 11;
};

}  // namespace tv
