// Character: the gold miner's cycle between the gold piles and its delivery point, and its change into a soldier
// once the gold runs out.
#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "model/CharacterManager.h"
#include "model/EnemySpawner.h"
#include "model/GameModel.h"
#include "model/GoldResource.h"
#include "model/SoundsGroup.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "units/Character.h"
#include "units/ResourceBucketVisuals.h"
#include "units/UnitNav.h"

namespace tv {

namespace {
// A pile counts only while its handle resolves, so a list of dead handles means the gold has run
// out.
bool AnyGoldLeft() {
  return std::any_of(GameModel::GoldResources.begin(), GameModel::GoldResources.end(),
                     [](const Handle<GoldResource>& g) { return static_cast<bool>(g); });
}
}  // namespace

void Character::SetResourceGatePosition(Transform* position) { _targetResourceGatePosition = position; }

void Character::StartActionRunToResources() {
  _action = &Character::ActionRunToResources;
  unitnav::Resume(Agent());
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
  FindClosestGold();
}

// Leaves the old target in place when no live pile is found; ActionRunToResources then sees a dead
// handle and decides what comes next.
void Character::FindClosestGold() {
  const glm::vec3 self = transform()->position();
  float nearest = std::numeric_limits<float>::infinity();
  for (const Handle<GoldResource>& entry : GameModel::GoldResources) {
    GoldResource* pile = entry.get();
    if (!pile) continue;
    const float d = glm::distance(self, pile->transform()->position());
    if (d < nearest) {
      nearest = d;
      _targetGoldResource = pile;
    }
  }
}

// While the pile lives, the destination is renewed every frame until the miner is within
// MiningDistance. Once it is gone, the order of tests matters: another pile comes first, then a
// part load is carried home, and only an empty-handed miner turns soldier.
void Character::ActionRunToResources() {
  GoldResource* pile = _targetGoldResource.get();
  if (pile) {
    if (Agent()) {
      unitnav::SetDestination(Agent(), pile->transform()->position());
      if (glm::distance(transform()->position(), pile->transform()->position()) < MiningDistance)
        StartActionCollectResource();
    }
    return;
  }
  if (AnyGoldLeft())
    FindClosestGold();
  else if (_collectedGold > 0.f)
    StartActionBringResourceToCastle();
  else
    ResourceGathererBecomeSoldier();
}

void Character::StartActionCollectResource() {
  unitnav::Stop(Agent());
  _action = &Character::ActionCollectResource;
  PlayAnimation(ATTACKING);
  SetIsAttacking(true);
}

void Character::ActionCollectResource() {
  GoldResource* pile = _targetGoldResource.get();
  // The pile ran out under the miner: the load so far is kept and topped up at the next pile, if
  // there is one.
  if (!pile) {
    StartActionRunToResources();
    return;
  }
  pile->CollectResource();
  // A tenth of a load per second: from empty, the 0.99 mark is reached after about 9.9 s.
  _collectedGold += Time::deltaTime() * 0.1f;
  // Switches the action only; the lines below still run, so the bucket shows the final fill on
  // this frame.
  if (_collectedGold >= 0.99f) StartActionBringResourceToCastle();
  _collectedGold = std::clamp(_collectedGold, 0.f, 1.f);
  if (ResourceBucketVisuals* bucket = _resourceBucket.get()) bucket->SetFillPercent(_collectedGold);
}

void Character::StartActionBringResourceToCastle() {
  Transform* gate = _targetResourceGatePosition.get();
  if (!gate) {
    ResourceGathererBecomeSoldier();
    return;
  }
  _action = &Character::ActionBringResourceToCastle;
  unitnav::SetDestination(Agent(), gate->position());
  unitnav::Resume(Agent());
  PlayAnimation(RUNNING);
  SetIsAttacking(false);
}

void Character::ActionBringResourceToCastle() {
  Transform* gate = _targetResourceGatePosition.get();
  if (!gate) {
    ResourceGathererBecomeSoldier();
    return;
  }
  if (!(glm::distance(transform()->position(), gate->position()) < DeliveryDistance)) return;
  // 20 to 34 gold, whatever the bucket's fill.
  const int amount = Random::Range(20, 35);
  // The enemy's gold goes to its spawner, any other miner's to the CharacterManager.
  if (_isEnemy)
    EnemySpawner::Gold += amount;
  else if (CharacterManager* manager = CharacterManager::Instance.get())
    manager->AddGold(amount, true);
  // Emptied before the next trip, or the first frame of digging would already pass the 0.99 mark
  // and send the miner back.
  _collectedGold = 0.f;
  if (ResourceBucketVisuals* bucket = _resourceBucket.get()) bucket->SetFillPercent(0.f);
  if (AnyGoldLeft())
    StartActionRunToResources();
  else
    ResourceGathererBecomeSoldier();
}

// Any order other than Attack sends the former miner to the defence point, through the same entry
// as a regular defence order.
void Character::ResourceGathererBecomeSoldier() {
  _goldCollector = false;
  // Enemy miners follow the player's order here too.
  if (GameModel::PlayerTactic == TacticTypes::Attack)
    StartRunToOpponent();
  else
    OnDefenseStart();
}

void Character::OnGoldMinerAttack() {
  if (SoundsGroup* sounds = _goldMiningSounds.get()) sounds->PlayRandomSound();
}

}  // namespace tv
