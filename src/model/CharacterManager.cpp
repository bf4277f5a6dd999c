#include "model/CharacterManager.h"

#include <algorithm>

#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "units/BaseCharacter.h"
#include "units/BattleRunReport.h"
#include "units/Character.h"
#include "units/seams/PlayerCastleVisuals.h"
#include "ui/TutorialController.h"

namespace tv {

TV_COMPONENT(CharacterManager, Component) {
  t.Field("newUnitEffect", &CharacterManager::newUnitEffect);
  t.Field("highlightSelectedButton", &CharacterManager::highlightSelectedButton);
  t.Field("buttonHighlight", &CharacterManager::buttonHighlight);
  t.Field("button", &CharacterManager::button);
  t.Field("troops", &CharacterManager::troops);
  t.Field("knights", &CharacterManager::knights);
  t.Method("OnSelectUnit", &CharacterManager::OnSelectUnit);
  t.Method("SpawnCharacter", &CharacterManager::SpawnCharacterAtPoint);
  t.Method("selectCharacters", &CharacterManager::selectCharacters);
  t.Method("OnUnitSelectInvoke", &CharacterManager::OnUnitSelectInvoke);
  t.Method("selectUnit", &CharacterManager::selectUnit);
}

void CharacterManager::Awake() {
  characterParent = GameObject::Create("Characters");
  selectButton = GameObject::Find("Character selection button");
}

void CharacterManager::Start() {
  GameModel::OnPlayerSelectDefenseInvoke();  // the player's side starts on Defend
  Instance = this;
  buildQueue.clear();
  characterBuildSliders.clear();
  _characterBuildAction = &CharacterManager::ActionNoBuild;
  characterList = GameObject::Find("Character buttons");
  addedGoldText = GameObject::Find("added gold text");
  goldWarning = GameObject::Find("gold warning");
  if (GameObject* w = goldWarning.get()) w->SetActive(false);
  selectedUnit = 0;
  UnitSelectAction.Invoke();
  BattleRunReport::Watch(this);
}

void CharacterManager::Update() { (this->*_characterBuildAction)(); }

void CharacterManager::LateUpdate() { BattleRunReport::AtFrameEnd(); }

const Troop* CharacterManager::TroopAt(int index, const char* where) const {
  if (index >= 0 && index < static_cast<int>(troops.size())) return &troops[index];
  Debug::LogWarning(std::string("CharacterManager.") + where + ": unit index " + std::to_string(index) +
                    " is outside the troop list (" + std::to_string(troops.size()) + " entries)");
  return nullptr;
}

void CharacterManager::OnSelectUnit(int index) {
  selectedUnit = index;
  UnitSelectAction.Invoke();
}

int CharacterManager::GetUnitPrice(int index) const {
  const Troop* t = TroopAt(index, "GetUnitPrice");
  return t ? t->troopCosts : 0;
}

void CharacterManager::SpawnCharacterAtPoint(std::string pointPath) {
  GameObject* point = GameObject::Find(pointPath);
  if (!point) {
    Debug::LogWarning("CharacterManager.SpawnCharacter: no active deployment point '" + pointPath + "'");
    return;
  }
  SpawnCharacter(point->transform());
}

void CharacterManager::SpawnCharacter(Transform* point) {
  if (Manager::gameOver || !point) return;
  const Troop* t = TroopAt(selectedUnit, "SpawnCharacter");
  if (!t) return;
  if (GameModel::Gold < t->troopCosts) {
    StartGoldWarning();
    return;
  }
  if (!Manager::victory) {
    const float pitch = 0.9f + 0.2f * Random::value();
    if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlaySoldierReadySound(pitch);
  }
  Debug::Log("CharacterManager spawn unit " + std::to_string(selectedUnit));
  const glm::vec3 at = point->position();
  GameObject* unit = t->deployableTroops ? Instantiate(t->deployableTroops, at, t->deployableTroops.tmpl->root.rotation)
                                         : nullptr;
  if (!unit) {
    Debug::LogWarning("CharacterManager.SpawnCharacter: troop " + std::to_string(selectedUnit) + " has no unit template");
    return;
  }
  if (newUnitEffect) Instantiate(newUnitEffect, at, glm::quat(1.f, 0.f, 0.f, 0.f));
  const float w = Random::value();
  const BaseCharacter* base = unit->GetComponent<BaseCharacter>();
  if (!base || !base->IsTank) unit->transform()->SetLocalScale(unit->transform()->localScale() * (0.9f + 0.2f * w));
  // The unit faces the way its deployment point does: towards the enemy's side of this field.
  unit->transform()->SetRotation(point->rotation());
  GameModel::AddPlayerTroop(unit->transform());
  GameModel::Gold = SaturatingSub(GameModel::Gold, t->troopCosts);
  point->gameObject()->SetActive(false);  // used up until the grid is restarted
  unit->SetLayer(2);                      // ray casts ignore the unit's own object
}

void CharacterManager::StartGoldWarning() {
  GameObject* w = goldWarning.get();
  if (!w || w->activeSelf()) return;  // a running warning is not restarted or lengthened
  StartCoroutine(ShowGoldWarning());
}

Routine CharacterManager::ShowGoldWarning() {
  Handle<GameObject> w = goldWarning;
  if (w) w->SetActive(true);
  co_await WaitForSeconds{GoldWarningSeconds};
  if (w) w->SetActive(false);
}

void CharacterManager::AddGold(int amount, bool showNotification) {
  GameModel::Gold = SaturatingAdd(GameModel::Gold, amount);
  amountAdded = amount;
  if (showNotification) StartCoroutine(ShowAddedGold(amount));
}

Routine CharacterManager::ShowAddedGold(int amount) {
  Handle<GameObject> text = addedGoldText;
  addedGoldNotice = "+" + std::to_string(amount);
  if (text) {
    if (Text* label = text->GetComponent<Text>()) label->text = addedGoldNotice;
    text->SetActive(true);
  }
  co_await WaitForSeconds{AddedGoldSeconds};
  // Overlapping notices: the first to end hides the text.
  if (text) text->SetActive(false);
}

void CharacterManager::selectCharacters() {
  selectionMode = !selectionMode;
  if (selectionMode) return;
  for (const Handle<GameObject>& k : knights)
    if (GameObject* go = k.get())
      if (Character* c = go->GetComponent<Character>()) c->selected = false;
  if (GameObject* marker = target.get()) marker->SetActive(false);
}

void CharacterManager::OnUnitSelectInvoke() { UnitSelectAction.Invoke(); }

void CharacterManager::selectUnit(int unit) {
  selectedUnit = unit;
  AddCharacterToBuildQueue(unit);
  UnitSelectAction.Invoke();
}

void CharacterManager::AddCharacterToBuildQueue(int characterIndex) {
  // The tutorial counts the press itself, paid or not.
  if (GameModel::CurrentLocationIndex == 0 && GameModel::Level() == 0) {
    if (characterIndex == 1) ++TutorialController::TrainedSoldiers;
    if (characterIndex == 0) ++TutorialController::TrainedGoldMiners;
  }
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayButtonSound();
  const Troop* paid = TroopAt(selectedUnit, "AddCharacterToBuildQueue");
  if (!paid || !TroopAt(characterIndex, "AddCharacterToBuildQueue")) return;
  if (GameModel::Gold < paid->troopCosts) {
    StartGoldWarning();
    return;
  }
  GameModel::Gold = SaturatingSub(GameModel::Gold, paid->troopCosts);
  buildQueue.push_back(characterIndex);
  if (_characterBuildAction == &CharacterManager::ActionNoBuild) StartNextBuild();
}

void CharacterManager::StartNextBuild() {
  _currentCharacterBuildIndex = buildQueue.front();
  _currentCharacterBuildTimeRemaining = _currentCharacterBuildTimeMax = troops[_currentCharacterBuildIndex].buildTime;
  _characterBuildAction = &CharacterManager::ActionBuildCharacter;
  for (const Handle<GameObject>& bar : characterBuildSliders)
    if (GameObject* go = bar.get()) go->SetActive(false);
  if (_currentCharacterBuildIndex < static_cast<int>(characterBuildSliders.size()))
    if (GameObject* go = characterBuildSliders[_currentCharacterBuildIndex].get()) go->SetActive(true);
}

void CharacterManager::ActionBuildCharacter() {
  _currentCharacterBuildTimeRemaining -= Time::deltaTime();
  if (!(_currentCharacterBuildTimeRemaining < 0.f)) return;
  selectedUnit = buildQueue.front();  // no selection event
  SpawnCharacter();
  buildQueue.erase(buildQueue.begin());
  if (buildQueue.empty())
    _characterBuildAction = &CharacterManager::ActionNoBuild;
  else
    StartNextBuild();
}

float CharacterManager::CurrentBuildProgress() const {
  if (!(_currentCharacterBuildTimeMax > 0.f)) return 0.f;
  return std::clamp(1.f - _currentCharacterBuildTimeRemaining / _currentCharacterBuildTimeMax, 0.f, 1.f);
}

void CharacterManager::PlayReadySound(int unitIndex) {
  GameSounds* sounds = GameSounds::Instance.get();
  if (!sounds) return;
  switch (unitIndex) {
    case 7: sounds->PlayWizardReadySound(); break;
    case 6: sounds->PlayRobotReadySound(); break;
    case 0: sounds->PlaySoldierReadySound(1.2f); break;
    case 4: sounds->PlaySoldierReadySound(0.7f); break;
    default: sounds->PlaySoldierReadySound(1.f); break;
  }
}

Transform* CharacterManager::GatePosition() const {
  if (PlayerCastleVisuals* castle = PlayerCastleVisuals::Instance.get())
    if (Transform* gate = castle->GatePosPlayer.get()) return gate;
  return nullptr;
}

void CharacterManager::SpawnCharacter() {
  if (Manager::gameOver) return;  // the order is used up without a unit
  const Troop* t = TroopAt(selectedUnit, "SpawnCharacter");
  if (!t || !t->deployableTroops) return;
  if (!Manager::victory) PlayReadySound(selectedUnit);
  Transform* gate = GatePosition();
  if (!gate) {
    Debug::LogWarning("CharacterManager: no player castle gate; the trained unit comes out at the manager");
    gate = transform();
  }
  const glm::vec3 at = gate->position();
  GameObject* unit = Instantiate(t->deployableTroops, at, t->deployableTroops.tmpl->root.rotation);
  if (newUnitEffect) Instantiate(newUnitEffect, at, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!unit) return;
  if (GameObject* parent = characterParent.get()) unit->transform()->SetParent(parent->transform());
  unit->transform()->SetLocalScale(unit->transform()->localScale() * (selectedUnit == 9 ? 1.7f : 2.f));
  if (_currentCharacterBuildIndex < static_cast<int>(characterBuildSliders.size()))
    if (GameObject* go = characterBuildSliders[_currentCharacterBuildIndex].get()) go->SetActive(false);
  GameModel::AddPlayerTroop(unit->transform());
}

}  // namespace tv
