// Character: the wizard's summoning of skeletons.
#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "platform/anim/Animator.h"
#include "platform/core/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "units/Character.h"
#include "units/CombatStats.h"
#include "units/TemplateCheck.h"
#include "units/UnitNav.h"
#include "ui/HUDFPS.h"

namespace tv {

bool Character::FirstAnimatorFlag(const char* name) const {
  // A wizard without an animator reads every flag as false.
  Animator* first = animators.empty() ? nullptr : animators.front().get();
  return first && first->GetBool(name);
}

void Character::SetFirstAnimatorFlag(const char* name, bool value) {
  if (Animator* first = animators.empty() ? nullptr : animators.front().get()) first->SetBool(name, value);
}

Routine Character::SpawnSkeletonsRoutine() {
  if (ParticleSystem* fx = spawnEffect.get()) fx->Stop();
  for (;;) {
    const Transform* target = currentTarget.get();
    const bool targetOutOfReach =
        !target || !(glm::distance(transform()->position(), target->position()) < minAttackDistance);
    // Only while the frame rate holds up, and never in the middle of a melee attack.
    if (HUDFPS::fps > 14.f && !FirstAnimatorFlag("Attacking") && targetOutOfReach) {
      wizardSpawns = true;
      unitnav::Stop(Agent());
      SetFirstAnimatorFlag("Spawning", true);
      co_await WaitForSeconds{0.5f};
      if (ParticleSystem* fx = spawnEffect.get()) fx->Play();
      for (int i = 0; i < skeletonAmount; ++i) {
        spawnSkeleton();
        co_await WaitForSeconds{4.f / static_cast<float>(skeletonAmount)};
      }
      if (ParticleSystem* fx = spawnEffect.get()) fx->Stop();
      co_await WaitForSeconds{0.5f};
      wizardSpawns = false;
      SetFirstAnimatorFlag("Spawning", false);
    }
    co_await WaitForSeconds{newSkeletonsWaitTime};
  }
}

void Character::spawnSkeleton() {
  if (!TemplateCheck::Carries(skeleton.tmpl, skeleton.path, typeid(Character), "Character", "wizard")) return;
  const Transform* at = _skeletonSpawnPos.get();
  const glm::vec3 p = at ? at->position() : transform()->position();
  GameObject* go = Instantiate(skeleton, p, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!go) return;
  go->transform()->SetLocalScale(glm::vec3(SkeletonScale));
  Character* summoned = go->GetComponent<Character>();
  // An enemy wizard's skeleton is the enemy's; any other wizard's counts as a player troop.
  if (_isEnemy) {
    GameModel::AddEnemyTroop(go->transform());
    summoned->SetIsEnemy();
  } else {
    GameModel::AddPlayerTroop(go->transform());
  }
  summoned->DelayedAttackStart();
  ++CombatStats::summoned;
}

}  // namespace tv
