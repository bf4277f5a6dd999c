// CharacterAAA: the gold cycle, the animation steps and the wizard's summoning.
#include <algorithm>

#include "model/CharacterManager.h"
#include "model/EnemySpawner.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/GoldResource.h"
#include "model/SoundsGroup.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/ParticleSystem.h"
#include "ui/HUDFPS.h"
#include "units/CharacterAAA.h"
#include "units/ResourceBucketVisuals.h"

namespace tv {

namespace {
/// A miner mines within this of its pile and delivers within this of its gate.
constexpr float MiningDistance = 4.f;
constexpr float DeliveryDistance = 6.f;
/// Load gathered per second of mining (a full load in 10 s).
constexpr float LoadPerSecond = 0.1f;
}  // namespace

// Linear scan over the shared pile list. The first live pile is taken at any distance and a later
// one only when strictly nearer, so distances 9, 5, 5 pick the second. With no live pile left, the
// old target stays as it was.
void CharacterAAA::FindClosestGold() {
  const glm::vec3 self = transform()->position();
  float nearest = 0.f;
  bool any = false;
  for (const auto& entry : GameModel::GoldResources) {
    GoldResource* pile = entry.get();
    if (!pile) continue;
    const float d = glm::distance(self, pile->transform()->position());
    if (any && !(d < nearest)) continue;
    any = true;
    nearest = d;
    _targetGoldResource = pile;
  }
}

// The list can hold handles whose pile is already gone, so its size proves nothing; each handle is
// tested.
static bool PilesRemain() {
  return std::any_of(GameModel::GoldResources.begin(), GameModel::GoldResources.end(),
                     [](const Handle<GoldResource>& p) { return static_cast<bool>(p); });
}

// Start of a trip, also used after a delivery and when a pile vanishes under the miner. It leaves
// `_collectedGold` alone, so a part load survives the change of pile.
void CharacterAAA::StartActionRunToResources() {
  _action = &CharacterAAA::ActionRunToResources;
  if (NavMeshAgent* a = Agent()) a->isStopped = false;
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
  FindClosestGold();
}

void CharacterAAA::ActionRunToResources() {
  if (GoldResource* pile = _targetGoldResource.get()) {
    // Sent every frame because FindClosestGold changes only the target handle and never tells the
    // agent.
    if (NavMeshAgent* a = Agent()) a->SetDestination(pile->transform()->position());
    if (glm::distance(transform()->position(), pile->transform()->position()) < MiningDistance)
      StartActionCollectResource();
    return;
  }
  // The target pile is gone. Another one is picked for the next frame if any remains; otherwise a
  // part load is still carried home, and only an empty-handed miner turns soldier at once.
  if (PilesRemain()) FindClosestGold();
  else if (_collectedGold > 0.f) StartActionBringResourceToCastle();
  else ResourceGathererBecomeSoldier();
}

void CharacterAAA::StartActionCollectResource() {
  _action = &CharacterAAA::ActionCollectResource;
  if (NavMeshAgent* a = Agent()) a->isStopped = true;
  PlayAnimation(ATTACKING);
  SetIsAttacking(true);
}

// Mines for one frame. The load is a fraction from 0 to 1 that grows by 0.1 a second; a miner
// arriving with 0.4 from an earlier pile needs about 5.9 seconds more.
void CharacterAAA::ActionCollectResource() {
  GoldResource* pile = _targetGoldResource.get();
  if (!pile) {
    StartActionRunToResources();
    return;
  }
  pile->CollectResource();
  _collectedGold += Time::deltaTime() * LoadPerSecond;
  // Tested before the clamp, and at 0.99 rather than 1, so the load counts as full after about 9.9
  // seconds of mining.
  const bool full = _collectedGold >= 0.99f;
  _collectedGold = std::clamp(_collectedGold, 0.f, 1.f);
  if (ResourceBucketVisuals* bucket = _resourceBucket.get()) bucket->SetFillPercent(_collectedGold);
  if (full) StartActionBringResourceToCastle();
}

// Without a live gate there is nowhere to deliver, so the miner gives up the gold cycle and its
// load pays nothing.
void CharacterAAA::StartActionBringResourceToCastle() {
  const Transform* gate = _targetResourceGatePosition.get();
  if (!gate) {
    ResourceGathererBecomeSoldier();
    return;
  }
  _action = &CharacterAAA::ActionBringResourceToCastle;
  if (NavMeshAgent* a = Agent()) {
    a->SetDestination(gate->position());
    a->isStopped = false;
  }
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
}

void CharacterAAA::ActionBringResourceToCastle() {
  // The gate is looked up again each frame since it may disappear during the walk.
  const Transform* gate = _targetResourceGatePosition.get();
  if (!gate) {
    ResourceGathererBecomeSoldier();
    return;
  }
  if (NavMeshAgent* a = Agent()) a->SetDestination(gate->position());
  if (!(glm::distance(transform()->position(), gate->position()) < DeliveryDistance)) return;
  // The payout is a random draw that does not depend on `_collectedGold`: a load of 0.3 earns from
  // the same range as a full one.
  const int gold = Random::Range(20, 35);
  // Enemy gold goes straight into the spawner's static total, the player's through the manager.
  // Without a manager nothing is credited, yet the load is emptied all the same.
  if (_isEnemy) EnemySpawner::Gold += static_cast<float>(gold);
  else if (CharacterManager* manager = CharacterManager::Instance.get()) manager->AddGold(gold, true);
  _collectedGold = 0.f;
  if (ResourceBucketVisuals* bucket = _resourceBucket.get()) bucket->SetFillPercent(0.f);
  if (PilesRemain()) StartActionRunToResources();
  else ResourceGathererBecomeSoldier();
}

// Leaves the gold cycle by clearing the collector flag before the order starts. Any tactic other
// than Attack leads to defence.
void CharacterAAA::ResourceGathererBecomeSoldier() {
  _goldCollector = false;
  // The player's order decides for either side.
  if (GameModel::PlayerTactic == TacticTypes::Attack) OnAttackStart();
  else OnDefenseStart();
}

// ---- animations ------------------------------------------------------------------------------------------------------

void CharacterAAA::PlayAnimation(const std::string& name) {
  // The choice rests on the list being non-empty, not on its handles being live, so a unit with
  // listed animators never falls back to its clip set.
  if (!animators.empty()) {
    for (const Handle<Animator>& h : animators)
      if (Animator* an = h.get()) an->Play(name, 0, 0.f);
  } else if (Animation* clips = _animation.get()) {
    clips->Play(name);
  }
}

// Reaches animators only. A unit with just a clip set is unaffected, which is why the animation
// starters play its clip themselves.
void CharacterAAA::SetIsAttacking(bool isAttacking) {
  for (const Handle<Animator>& h : animators)
    if (Animator* an = h.get()) an->SetBool("Attacking", isAttacking);
}

bool CharacterAAA::FirstAnimatorBool(const char* name) const {
  Animator* first = animators.empty() ? nullptr : animators.front().get();
  return first && first->GetBool(name);
}

void CharacterAAA::SetFirstAnimatorBool(const char* name, bool value) {
  if (Animator* first = animators.empty() ? nullptr : animators.front().get()) first->SetBool(name, value);
}

// Animators only get the flag here, while a clip set is told to play. The step itself is empty, so
// `_animationAction` serves as a record of the current pose.
void CharacterAAA::StartAttackAnimationAction() {
  _animationAction = &CharacterAAA::AttackAnimationAction;
  if (!animators.empty()) SetIsAttacking(true);
  else if (Animation* clips = _animation.get()) clips->Play(ATTACKING);
}

void CharacterAAA::StartIdleAnimationAction() {
  _animationAction = &CharacterAAA::IdleAnimationAction;
  if (!animators.empty()) {
    // The flag is lowered before the idle state is played, so the animators are not left idling
    // with the attack flag still set.
    SetIsAttacking(false);
    PlayAnimation(IDLE);
  } else if (Animation* clips = _animation.get()) {
    clips->Play(IDLE);
  }
}

void CharacterAAA::StartRunningAnimationAction() {
  _animationAction = &CharacterAAA::RunningAnimationAction;
  if (!animators.empty()) SetIsAttacking(false);
  else if (Animation* clips = _animation.get()) clips->Play(RUNNING);
}

void CharacterAAA::OnSwordAttackSound() {
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySwordSounds(transform()->position());
}

void CharacterAAA::OnGoldMinerAttack() {
  if (SoundsGroup* group = _goldMiningSounds.get()) group->PlayRandomSound();
}

// ---- the wizard ------------------------------------------------------------------------------------------------------

Routine CharacterAAA::SpawnSkeletons() {
  if (ParticleSystem* fx = spawnEffect.get()) fx->Stop();
  // Runs without end. A turn that fails the test below still waits the full `newSkeletonsWaitTime`
  // before trying again.
  for (;;) {
    const Transform* target = currentTarget.get();
    // No target counts as clear; an opponent inside `minAttackDistance` holds the summoning back.
    const bool clear = !target || glm::distance(transform()->position(), target->position()) >= minAttackDistance;
    // Summoning is also skipped at 14 frames a second or less, which keeps a slow scene from
    // gaining more units.
    if (HUDFPS::fps > 14.f && !FirstAnimatorBool("Attacking") && clear) {
      wizardSpawns = true;
      if (NavMeshAgent* a = Agent()) a->isStopped = true;
      SetFirstAnimatorBool("Spawning", true);
      co_await WaitForSeconds{0.5f};
      // The effect handle is fetched anew after each wait, since the object may have gone in the
      // meantime.
      if (ParticleSystem* fx = spawnEffect.get()) fx->Play();
      // Kept at 1 or more because it divides the 4 seconds that a batch is spread over: 4
      // skeletons come 1 second apart, a single one is followed by the whole 4 seconds.
      const int n = std::max(skeletonAmount, 1);
      for (int i = 0; i < skeletonAmount; ++i) {
        if (skeleton) {
          // Read inside the loop, so each skeleton appears beside the wizard's present position,
          // offset along the world axes and not by its facing.
          const glm::vec3 at = transform()->position() +
                               glm::vec3(Random::Range(1.f, 2.f), 0.f, Random::Range(-0.5f, 0.5f));
          if (GameObject* s = Instantiate(skeleton, at, glm::quat(1.f, 0.f, 0.f, 0.f)))
            s->transform()->SetLocalScale(glm::vec3(1.7f));
        }
        co_await WaitForSeconds{4.f / static_cast<float>(n)};
      }
      if (ParticleSystem* fx = spawnEffect.get()) fx->Stop();
      co_await WaitForSeconds{0.5f};
      wizardSpawns = false;
      SetFirstAnimatorBool("Spawning", false);
    }
    co_await WaitForSeconds{newSkeletonsWaitTime};
  }
}

}  // namespace tv
