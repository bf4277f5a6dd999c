/*
 * A kind's table calls ReflectTankDrive, which runs ReflectTankUnit first, and then adds the
 * fields that only this kind has. Both are templates over the kind, so the member pointers resolve
 * through its base classes.
 */
#pragma once
// The reflected fields and callable methods that every armoured kind (TankUnit) and every tank kind (TankDrive)
// shares, registered by each kind's own table.
#include "platform/core/Reflection.h"

namespace tv {

template <class K>
void ReflectTankUnit(TypeBuilder<K>& t) {
  t.Field("AttackRadius", &K::AttackRadius);
  t.Field("_aiRefresh", &K::_aiRefresh);
  t.Field("_raycastPoint", &K::_raycastPoint);
  t.Field("_attackCooldownMax", &K::_attackCooldownMax);
  t.Field("FiringParticles", &K::FiringParticles);
  t.Field("FrontPoint", &K::FrontPoint);
  t.Field("DestoyedPrefab", &K::DestoyedPrefab);
  t.Field("DamageParticles", &K::DamageParticles);
  t.Field("HealthForDamageParticles", &K::HealthForDamageParticles);
  t.Method("Death", &K::Death);
}

template <class K>
void ReflectTankDrive(TypeBuilder<K>& t) {
  ReflectTankUnit(t);
  t.Field("AmmoMaxCount", &K::AmmoMaxCount);
  t.Field("AmmoCurrent", &K::AmmoCurrent);
  t.Field("stopsWhenShoots", &K::stopsWhenShoots);
  t.Field("_tankTreadA", &K::_tankTreadA);
  t.Field("_tankTreadB", &K::_tankTreadB);
  // StartTank and AgentPending use this same string for the delayed call, so a rename must be made
  // in all of them.
  t.Method("LateEnableAgent", &K::LateEnableAgent);
  // Kinds without TurretedParts drop this block at compile time; they have none of these fields,
  // and DeathQuiet is constrained to turreted kinds.
  if constexpr (requires { &K::TurretAI; }) {
    t.Field("TurretAI", &K::TurretAI);
    t.Field("_scrollingUVsA", &K::_scrollingUVsA);
    t.Field("_scrollingUVsB", &K::_scrollingUVsB);
    t.Field("AIRefreshMin", &K::AIRefreshMin);
    t.Field("AIRefreshMax", &K::AIRefreshMax);
    t.Method("DeathQuiet", &K::DeathQuiet);
  }
}

}  // namespace tv
