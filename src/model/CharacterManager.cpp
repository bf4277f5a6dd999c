/*
 * Turns gold into player units along two paths. A castle button calls selectUnit, which charges
 * the price and queues a troop index; Update counts down the front order and SpawnCharacter()
 * brings the unit out at the gate. SpawnCharacterAtPoint instead charges and places the selected
 * unit at once on a deployment point. Both paths read selectedUnit, and troop indices also address
 * the button, bar and marker lists. RedrawQueueMarkers and RedrawGreyState derive the button
 * display from the queue and the gold, keeping no state of their own.
 */
#include "model/CharacterManager.h"

#include <algorithm>

#include "campaign/LocationInfo.h"
#include "model/CharacterBuildSliderProgress.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/Manager.h"
#include "model/PlayerCastleVisuals.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/buttonStats.h"
#include "units/BaseCharacter.h"
#include "units/BattleRunReport.h"
#include "units/Character.h"
#include "units/CharacterAAA.h"
#include "ui/Mobile.h"
#include "ui/TutorialController.h"

namespace tv {

TV_COMPONENT(CharacterManager, Component) {
  t.Field("newUnitEffect", &CharacterManager::newUnitEffect);
  t.Field("cursorTexture", &CharacterManager::cursorTexture);
  t.Field("cursorTexture1", &CharacterManager::cursorTexture1);
  t.Field("highlightSelectedButton", &CharacterManager::highlightSelectedButton);
  t.Field("buttonHighlight", &CharacterManager::buttonHighlight);
  t.Field("button", &CharacterManager::button);
  t.Field("troops", &CharacterManager::troops);
  t.Field("knights", &CharacterManager::knights);
  t.Method("OnSelectUnit", &CharacterManager::OnSelectUnit);
  // The registered name differs from the method's: a call by the name SpawnCharacter reaches the
  // version that takes a point path, not the one that ends a training.
  t.Method("SpawnCharacter", &CharacterManager::SpawnCharacterAtPoint);
  t.Method("selectCharacters", &CharacterManager::selectCharacters);
  t.Method("OnUnitSelectInvoke", &CharacterManager::OnUnitSelectInvoke);
  t.Method("selectUnit", &CharacterManager::selectUnit);
}

void CharacterManager::Awake() {
  // Trained units are parented to this object; units placed on deployment points are not.
  characterParent = GameObject::Create("Characters");
  selectButton = GameObject::Find("Character selection button");
}

void CharacterManager::Start() {
  GameModel::OnPlayerSelectDefenseInvoke();  // the player's side starts on Defend
  Instance = this;
  buildQueue.clear();
  characterBuildSliders.clear();
  characterButtonStatsList.clear();
  // This member pointer is the build state: ActionNoBuild when idle, ActionBuildCharacter while an
  // order is in training. Update calls through it every frame, and AddCharacterToBuildQueue
  // compares it to tell whether a build is running.
  _characterBuildAction = &CharacterManager::ActionNoBuild;
  Cursor::SetCursor(cursorTexture);
  characterList = GameObject::Find("Character buttons");
  addedGoldText = GameObject::Find("added gold text");
  // The handle is taken before the object is hidden, and ShowGoldWarning later uses it to show the
  // object again.
  goldWarning = GameObject::Find("gold warning");
  if (GameObject* w = goldWarning.get()) w->SetActive(false);
  selectedUnit = 0;
  // Raised after Instance and selectedUnit are set, so listeners can already read both.
  UnitSelectAction.Invoke();
  BattleRunReport::Watch(this);
}

void CharacterManager::Update() { (this->*_characterBuildAction)(); }

void CharacterManager::LateUpdate() { BattleRunReport::AtFrameEnd(); }

// Bounds check shared by the index-taking methods; `where` names the caller in the warning. The
// result points into `troops`, so it must not be kept across a change to that vector.
const Troop* CharacterManager::TroopAt(int index, const char* where) const {
  if (index >= 0 && index < static_cast<int>(troops.size())) return &troops[index];
  Debug::LogWarning(std::string("CharacterManager.") + where + ": unit index " + std::to_string(index) +
                    " is outside the troop list (" + std::to_string(troops.size()) + " entries)");
  return nullptr;
}

// Selects without ordering anything, unlike selectUnit. The index is stored unchecked; TroopAt
// rejects a bad one when it is used.
void CharacterManager::OnSelectUnit(int index) {
  selectedUnit = index;
  UnitSelectAction.Invoke();
}

// An index outside the list gives 0, the same answer as a free unit, plus a warning in the log.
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

// Immediate path: checks, spawns, then charges. Gold equal to the price is enough, since only a
// smaller amount is refused.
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
  // Leaving here costs nothing: the gold is taken and the point used up only once a unit exists.
  if (!unit) {
    Debug::LogWarning("CharacterManager.SpawnCharacter: troop " + std::to_string(selectedUnit) + " has no unit template");
    return;
  }
  if (newUnitEffect) Instantiate(newUnitEffect, at, glm::quat(1.f, 0.f, 0.f, 0.f));
  const float w = Random::value();
  const BaseCharacter* base = unit->GetComponent<BaseCharacter>();
  // The factor runs from 0.9 at w = 0 to 1.1 at w = 1, so w = 0.5 keeps the template's size. Units
  // with IsTank set are not varied; a unit without a BaseCharacter is.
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
  // The object's active state doubles as the "warning running" flag.
  if (!w || w->activeSelf()) return;  // a running warning is not restarted or lengthened
  StartCoroutine(ShowGoldWarning());
}

Routine CharacterManager::ShowGoldWarning() {
  Handle<GameObject> w = goldWarning;
  if (w) w->SetActive(true);
  co_await WaitForSeconds{GoldWarningSeconds};
  // Tested again because the object may have gone during the wait.
  if (w) w->SetActive(false);
}

// The grey state is redrawn here because new gold can make more units affordable.
void CharacterManager::AddGold(int amount, bool showNotification) {
  GameModel::Gold = SaturatingAdd(GameModel::Gold, amount);
  RedrawGreyState();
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

// Toggles selection mode. Switching on recolours the button, changes the cursor, leaves deploy
// mode and stops the touch camera; switching off reverses all but the deploy mode and also clears
// the selected units and the target marker.
void CharacterManager::selectCharacters() {
  selectionMode = !selectionMode;
  Image* image = selectButton ? selectButton->GetComponent<Image>() : nullptr;
  if (selectionMode) {
    if (image) image->color = Color(1.f, 0.f, 0.f, 1.f);
    Cursor::SetCursor(cursorTexture1);
    if (GameObject* touch = GameObject::Find("Mobile")) {
      if (Mobile* mobile = touch->GetComponent<Mobile>(); mobile && Mobile::deployMode) mobile->toggleDeployMode();
      Mobile::camEnabled = false;
    }
    return;
  }
  if (image) image->color = Color(1.f);
  Cursor::SetCursor(cursorTexture);
  for (const Handle<GameObject>& k : knights)
    if (GameObject* go = k.get())
      if (Character* c = go->GetComponent<Character>()) c->selected = false;
  if (GameObject* marker = target.get()) marker->SetActive(false);
  if (GameObject::Find("Mobile")) Mobile::camEnabled = true;
}

void CharacterManager::OnUnitSelectInvoke() { UnitSelectAction.Invoke(); }

// The selection must change before the order is queued, because AddCharacterToBuildQueue charges
// the price of selectedUnit. With unit 0 at 20 gold selected before and unit 3 at 50 pressed, the
// reverse order would charge 20 for unit 3.
void CharacterManager::selectUnit(int unit) {
  if (highlightSelectedButton) HighlightButton(unit);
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
  // Both indices are checked before anything is charged or queued; StartNextBuild relies on this
  // when it indexes `troops` directly.
  if (!paid || !TroopAt(characterIndex, "AddCharacterToBuildQueue")) return;
  if (GameModel::Gold < paid->troopCosts) {
    StartGoldWarning();
    return;
  }
  // Paid in full when ordered, so SpawnCharacter() takes no gold when the training ends.
  GameModel::Gold = SaturatingSub(GameModel::Gold, paid->troopCosts);
  buildQueue.push_back(characterIndex);
  // Started only when idle: calling this during a build would reset the front order's timer.
  if (_characterBuildAction == &CharacterManager::ActionNoBuild) StartNextBuild();
  RedrawQueueMarkers();
  RedrawGreyState();
}

// Needs a non-empty queue. The order stays at the front during its training, so the queue markers
// count it too.
void CharacterManager::StartNextBuild() {
  _currentCharacterBuildIndex = buildQueue.front();
  _currentCharacterBuildTimeRemaining = _currentCharacterBuildTimeMax = troops[_currentCharacterBuildIndex].buildTime;
  _characterBuildAction = &CharacterManager::ActionBuildCharacter;
  for (const Handle<GameObject>& bar : characterBuildSliders)
    if (GameObject* go = bar.get()) go->SetActive(false);
  // The list is filled by addCharacterButtons, so it can be shorter than `troops`; without a bar
  // the build runs unseen.
  if (_currentCharacterBuildIndex < static_cast<int>(characterBuildSliders.size()))
    if (GameObject* go = characterBuildSliders[_currentCharacterBuildIndex].get()) go->SetActive(true);
  RedrawQueueMarkers();
}

void CharacterManager::ActionBuildCharacter() {
  _currentCharacterBuildTimeRemaining -= Time::deltaTime();
  // Ends on the first frame strictly below zero. With a build time of 1 and frames of 0.25, the
  // fourth frame reaches 0 and the fifth ends the build. The overshoot is not carried into the
  // next order.
  if (!(_currentCharacterBuildTimeRemaining < 0.f)) return;
  selectedUnit = buildQueue.front();  // no selection event
  // Must run before the queue advances: it reads _currentCharacterBuildIndex to hide the finished
  // bar, and StartNextBuild overwrites that index. The erase must in turn come before
  // StartNextBuild, which takes the new front.
  SpawnCharacter();
  buildQueue.erase(buildQueue.begin());
  if (buildQueue.empty())
    _characterBuildAction = &CharacterManager::ActionNoBuild;
  else
    StartNextBuild();
  RedrawQueueMarkers();
  RedrawGreyState();
}

// A build time of 4 with 1 left gives 1 - 1/4 = 0.75. The clamp holds the final negative remainder
// at 1, and a maximum of 0 returns 0 instead of dividing by it.
float CharacterManager::CurrentBuildProgress() const {
  if (!(_currentCharacterBuildTimeMax > 0.f)) return 0.f;
  return std::clamp(1.f - _currentCharacterBuildTimeRemaining / _currentCharacterBuildTimeMax, 0.f, 1.f);
}

void CharacterManager::PlayReadySound(int unitIndex) {
  GameSounds* sounds = GameSounds::Instance.get();
  if (!sounds) return;
  // Units 6 and 7 have sounds of their own; the others share the soldier sound, with the pitch
  // changed for 0 and 4.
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

// Finishes the front order. ActionBuildCharacter has just set selectedUnit to it, so selectedUnit
// and _currentCharacterBuildIndex name the same troop here.
void CharacterManager::SpawnCharacter() {
  if (Manager::gameOver) return;  // the order is used up without a unit
  const Troop* t = TroopAt(selectedUnit, "SpawnCharacter");
  if (!t || !t->deployableTroops) return;
  if (!Manager::victory) PlayReadySound(selectedUnit);
  Transform* gate = GatePosition();
  if (!gate) {
    Debug::LogWarning("CharacterManager: no player castle gate; the trained unit comes out at the manager");
    // Falling back to the manager's own transform also serves as a mark: the `gate != transform()`
    // tests below keep it from being used as a delivery gate.
    gate = transform();
  }
  const glm::vec3 at = gate->position();
  GameObject* unit = Instantiate(t->deployableTroops, at, t->deployableTroops.tmpl->root.rotation);
  if (newUnitEffect) Instantiate(newUnitEffect, at, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!unit) return;
  if (GameObject* parent = characterParent.get()) unit->transform()->SetParent(parent->transform());
  // Trained units are enlarged from their template's scale: 1.7 times for unit 9, twice for the
  // others.
  unit->transform()->SetLocalScale(unit->transform()->localScale() * (selectedUnit == 9 ? 1.7f : 2.f));
  // The gold collector delivers at the gate and stays out of the unit lists.
  if (CharacterAAA* collector = unit->GetComponent<CharacterAAA>()) {
    if (gate != transform()) collector->SetResourceGatePosition(gate);
    // The bar is hidden here as well because this branch returns before the shared ending.
    if (_currentCharacterBuildIndex < static_cast<int>(characterBuildSliders.size()))
      if (GameObject* go = characterBuildSliders[_currentCharacterBuildIndex].get()) go->SetActive(false);
    return;
  }
  // Like the builder's, a trained miner delivers at its own gate; without one it would turn soldier after one load.
  if (Character* infantry = unit->GetComponent<Character>(); infantry && gate != transform())
    infantry->SetResourceGatePosition(gate);
  if (_currentCharacterBuildIndex < static_cast<int>(characterBuildSliders.size()))
    if (GameObject* go = characterBuildSliders[_currentCharacterBuildIndex].get()) go->SetActive(false);
  GameModel::AddPlayerTroop(unit->transform());
}

// The location's number of unit types, held within the troop list: 12 types with 10 troops gives
// 10, and a negative number gives 0. Without a location it is 0, so the loops over castle buttons
// do nothing.
int CharacterManager::CastleButtonCount() const {
  if (!GameModel::LocationInfo) return 0;
  return std::clamp(GameModel::LocationInfo->PlayerAvailableUnitTypes(), 0, static_cast<int>(troops.size()));
}

void CharacterManager::addCharacterButtons() {
  if (!button) {
    Debug::LogWarning("CharacterManager: no castle button template; the castle battle has no unit buttons");
    return;
  }
  Transform* list = characterList ? characterList->transform() : nullptr;
  const int count = CastleButtonCount();
  for (int i = 0; i < count; ++i) {
    Troop& troop = troops[i];
    GameObject* b = Instantiate(button);
    if (!b) continue;
    if (list) b->transform()->SetParent(list, false);  // the parent's layout places it
    if (Outline* outline = b->GetComponent<Outline>()) {
      outline->effectColor = buttonHighlight;
      outline->SetEnabled(i == 0 && highlightSelectedButton);
    }
    if (Image* image = b->GetComponent<Image>(); image && !troop.buttonImage.empty()) image->sprite = troop.buttonImage;
    // The name carries the troop index: the click handler parses it back with std::stoi, which
    // throws on a name that does not start with a number.
    b->SetName(std::to_string(i));
    if (Button* press = b->GetComponent<Button>()) {
      // The listener captures a handle and tests it on each click, rather than holding the raw
      // pointer.
      Handle<GameObject> self = b;
      press->onClick.AddListener(
          [this, self] {
            if (GameObject* go = self.get()) selectUnit(std::stoi(go->name()));
          },
          this);
    }
    CharacterBuildSliderProgress* bar = b->GetComponentInChildren<CharacterBuildSliderProgress>(true);
    // A button without a bar still adds an empty entry, and likewise for the stats below, so later
    // buttons keep their place in both lists.
    characterBuildSliders.push_back(bar ? bar->gameObject() : nullptr);
    buttonStats* stats = b->GetComponentInChildren<buttonStats>(true);
    characterButtonStatsList.push_back(stats);
    if (stats)
      if (GameObject* marker = stats->BuildQueueVisuals.get()) marker->SetActive(false);
    if (bar) bar->gameObject()->SetActive(false);
    // The price as stored: the castle buttons do not scale it.
    if (Text* price = b->GetComponentInChildren<Text>(true)) price->text = std::to_string(troop.troopCosts);
    troop.button = b;
  }
  RedrawGreyState();
}

// Sets each castle button's outline, so lighting one also clears the previous one; an index with
// no button leaves them all dark.
void CharacterManager::HighlightButton(int index) {
  const int count = CastleButtonCount();
  for (int i = 0; i < count; ++i)
    if (GameObject* b = troops[i].button.get())
      if (Outline* outline = b->GetComponent<Outline>()) outline->SetEnabled(i == index);
}

void CharacterManager::RedrawQueueMarkers() {
  // Limited by the stats list as well, which is empty until addCharacterButtons has run.
  const int count = std::min(CastleButtonCount(), static_cast<int>(characterButtonStatsList.size()));
  for (int i = 0; i < count; ++i) {
    buttonStats* stats = characterButtonStatsList[i].get();
    if (!stats) continue;
    // Counts waiting orders and the one in training: a queue of 2, 0, 2 shows 2 on button 2 and 1
    // on button 0, and hides the other markers.
    const auto queued = std::count(buildQueue.begin(), buildQueue.end(), i);
    if (GameObject* marker = stats->BuildQueueVisuals.get()) marker->SetActive(queued > 0);
    if (Text* text = stats->BuildQueueText.get(); text && queued > 0) text->text = std::to_string(queued);
  }
}

void CharacterManager::RedrawGreyState() {
  const int count = CastleButtonCount();
  for (int i = 0; i < count; ++i) {
    GameObject* b = troops[i].button.get();
    Image* image = b ? b->GetComponent<Image>() : nullptr;
    if (!image) continue;
    const bool queued = std::find(buildQueue.begin(), buildQueue.end(), i) != buildQueue.end();
    // A queued unit stays bright even when another is out of reach: at 30 gold, a unit priced 50
    // is grey unless it is in the queue.
    image->color = GameModel::Gold >= troops[i].troopCosts || queued ? Color(1.f) : Grey;
  }
}

}  // namespace tv
