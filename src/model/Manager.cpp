/*
 * Start builds the battle with the clock stopped, measures the castles to fix what a full strength
 * bar means, and ends in startGame, which lets the clock run. From then on Update does the
 * recurring work: it measures the castles, refreshes the screen, checks the victory rule and
 * reacts to the outcome flags. DecideOutcome, DeclareVictory and surrender set those flags and
 * report the result, but show no panel; Update sees the flags, opens the defeat panel or queues
 * ShowVictory, and schedules the way out. The flags are static and outlive the scene, so Start has
 * to reset them.
 */
#include "model/Manager.h"

#include <memory>

#include "campaign/LocationInfo.h"
#include "model/CharacterManager.h"
#include "model/Castle.h"
#include "model/GameFactory.h"
#include "model/GameModel.h"
#include "model/GameSounds.h"
#include "model/UnitsRegistry.h"
#include "model/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PinchZoom.h"
#include "units/BattleRunReport.h"
#include "units/Character.h"

namespace tv {

// ShowVictory, LoadMap and LoadOutro are also named as strings in the Invoke calls below, so
// renaming one means changing both places.
TV_COMPONENT(Manager, Component) {
  t.Field("destroyCastle", &Manager::destroyCastle);
  t.Field("killEnemies", &Manager::killEnemies);
  t.Field("timeSeconds", &Manager::timeSeconds);
  t.Field("fadespeed", &Manager::fadespeed);
  t.Field("Minimap", &Manager::Minimap);
  t.Field("showMinimap", &Manager::showMinimap);
  t.Method("startGame", &Manager::startGame);
  t.Method("surrender", &Manager::surrender);
  t.Method("showHideMinimap", &Manager::showHideMinimap);
  t.Method("showHideUnits", &Manager::showHideUnits);
  t.Method("openMissionPanel", &Manager::openMissionPanel);
  t.Method("endGame", &Manager::endGame);
  t.Method("ShowVictory", &Manager::ShowVictory);
  t.Method("LoadMap", &Manager::LoadMap);
  t.Method("LoadOutro", &Manager::LoadOutro);
}

namespace {
// The location of a battle entered without the map: it shares its id with location 0_1, so a win marks 0_1 won.
std::shared_ptr<LocationInfo> DefaultLocation() {
  return std::make_shared<LocationInfo>("0_1", 0, 0, 0, 0, "Default", 6, 600, false, 100);
}

// A missing object is logged and comes back as null; the helpers below accept that, so a scene
// lacking a label or button still plays.
Handle<GameObject> FindObject(const char* name) {
  GameObject* go = GameObject::Find(name);
  if (!go) Debug::LogWarning(std::string("Manager: the castle battle has no object '") + name + "'");
  return go;
}

template <class T>
Handle<T> FindComponent(const char* name) {
  GameObject* go = FindObject(name).get();
  return go ? go->GetComponent<T>() : nullptr;
}

void SetShown(const Handle<GameObject>& panel, bool shown) {
  if (GameObject* go = panel.get()) go->SetActive(shown);
}

void SetChildText(const Handle<GameObject>& button, const char* text) {
  if (GameObject* go = button.get())
    if (Text* label = go->GetComponentInChildren<Text>(true)) label->text = text;
}

// The last strengths measured, for the run line: they outlive the battle scene.
bool measured = false;
// MeasureCastleStrengths copies its results here every time, so the run line needs no live
// Manager.
float lastPlayerStrength = 0.f, lastEnemyStrength = 0.f;

// Share of the starting strength for a bar: 150 left of 200 gives 0.75. A side that started with
// nothing gives 0 instead of a division by zero.
float Fill(float strength, float start) { return start > 0.f ? strength / start : 0.f; }

// Pieces at or below 0 are skipped, so damage beyond a piece's last life does not eat into the
// others: lives of 100, -20 and 50 sum to 150. No pieces at all also gives 0, which DecideOutcome
// reads as a fallen castle.
float SumLives(const char* tag) {
  float sum = 0.f;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(tag))
    if (const Castle* piece = go->GetComponent<Castle>(); piece && piece->lives > 0.f) sum += piece->lives;
  return sum;
}
}  // namespace

bool Manager::Shown(const Handle<GameObject>& panel) {
  GameObject* go = panel.get();
  return go && go->activeSelf();
}

bool Manager::TutorialBattle() { return GameModel::CurrentLocationIndex == 0 && GameModel::Level() == 0; }

void Manager::Start() {
  Instance = this;
  BattleRunReport::StartBattle(BattleRunReport::Battle::Castle);
  UnitsRegistry::Init();
  // From here on the location is never null in Start; the log line and CreateBattlefield
  // dereference it without a check.
  if (!GameModel::LocationInfo) GameModel::LocationInfo = DefaultLocation();
  Debug::Log("GameModel.LocationInfo.BackgroundIndex = " + std::to_string(GameModel::LocationInfo->BackgroundIndex()));
  // The castles must exist before MeasureCastleStrengths runs below, or both sides would start at
  // 0.
  CreateBattlefield();
  FindInterface();
  // The clock stands still during the setup; startGame sets it going at the end.
  Time::SetTimeScale(0.f);
  StartMenu = FindObject("Start panel");
  GameOverMenu = FindObject("Game over panel");
  VictoryMenu = FindObject("Victory panel");
  GamePanel = FindObject("Game panel");
  SetShown(StartMenu, true);
  SetShown(GameOverMenu, false);
  SetShown(VictoryMenu, false);
  SetShown(GamePanel, false);
  // These three are static and still hold the last battle's values. A leftover gameOver would make
  // DecideOutcome return at once and Update show the defeat panel on its first frame.
  gameOver = false;
  victory = false;
  enemiesKilled = 0;
  // The fade starts from the panel's own opacity. Without an image alpha keeps its value, by
  // default 0, and the first Update closes the panel straight away.
  if (GameObject* start = StartMenu.get())
    if (const Image* image = start->GetComponent<Image>()) alpha = image->color.a;
  MeasureCastleStrengths();
  // The starting sums are the 100% mark of the strength bars for the whole battle.
  playerCastleStrengthStart = playerCastleStrength;
  enemyCastleStrengthStart = enemyCastleStrength;
  missionPanel = FindObject("Mission");
  // The text is written once and the panel then hidden; openMissionPanel only has to show it.
  if (GameObject* panel = missionPanel.get()) {
    if (Transform* child = panel->transform()->Find("Mission text"))
      if (Text* text = child->gameObject()->GetComponent<Text>()) text->text = MissionText(destroyCastle, killEnemies, timeSeconds);
    panel->SetActive(false);
  }
  time = 0.f;
  // The unit buttons need the location; the placement manager comes before this one in the scene, so it is ready.
  if (CharacterManager* shop = CharacterManager::Instance.get()) shop->addCharacterButtons();
  startGame();
}

void Manager::CreateBattlefield() {
  const LocationInfo& at = *GameModel::LocationInfo;
  const glm::vec3 origin(0.f);
  GameFactory::CreateGameObject("Backgrounds/Background" + std::to_string(at.BackgroundIndex()), origin);
  GameFactory::CreateGameObject("EnemyCastles/EnemyCastle" + std::to_string(at.OpponentCastleIndex()), origin);
  GameFactory::CreateGameObject("PlayerCastles/PlayerCastle" + std::to_string(at.PlayerCastleIndex()), origin);
}

void Manager::FindInterface() {
  characterButtons = FindObject("Character panel");
  showHideUnitsButton = FindObject("Show/hide units");
  showHideMinimapButton = FindObject("Show/hide minimap");
  unitsLabel = FindObject("Amount of units label");
  playerCastleStrengthText = FindComponent<Text>("Player castle strength text");
  enemyCastleStrengthText = FindComponent<Text>("Enemy castle strength text");
  playerCastleStrengthBar = FindComponent<Image>("Player castle strength bar");
  enemyCastleStrengthBar = FindComponent<Image>("Enemy castle strength bar");
  // Looked up directly, not through FindObject, because the gold text is optional and its absence
  // deserves no warning.
  if (GameObject* gold = GameObject::Find("Gold text")) goldText = gold->GetComponent<Text>();
}

// The castle rule takes the whole text. Otherwise 10 kills and 0 seconds give "Kill 10 enemies.",
// 0 and 60 give the time line alone, and 10 and 60 give both as a list.
std::string Manager::MissionText(bool destroyCastle, int killEnemies, int timeSeconds) {
  if (destroyCastle) return "Destroy castle of the opponent";
  if (killEnemies < 1 && timeSeconds < 1) return "No mission";
  if (killEnemies < 1) return "Battle at least " + std::to_string(timeSeconds) + " seconds.";
  if (timeSeconds < 1) return "Kill " + std::to_string(killEnemies) + " enemies.";
  return "- Kill " + std::to_string(killEnemies) + " enemies. \n- Battle at least " + std::to_string(timeSeconds) +
         " seconds.";
}

void Manager::MeasureCastleStrengths() {
  enemyCastleStrength = SumLives("Enemy Castle");
  playerCastleStrength = SumLives("Player Castle");
  measured = true;
  lastPlayerStrength = playerCastleStrength;
  lastEnemyStrength = enemyCastleStrength;
}

// The total counts everything tagged "Knight"; the selected count also needs a Character component
// on the object.
std::string Manager::UnitsLabelText() {
  const std::vector<GameObject*> knights = GameObject::FindGameObjectsWithTag("Knight");
  int selected = 0;
  for (GameObject* go : knights)
    if (const Character* unit = go->GetComponent<Character>(); unit && unit->selected) ++selected;
  return "Player Units: " + std::to_string(knights.size()) + "  |  Enemy Units: " +
         std::to_string(GameObject::CountWithTag("Enemy")) + "  |  Selected Units: " + std::to_string(selected);
}

void Manager::Update() {
  const float dt = Time::deltaTime();
  // The trickle of gold. While the player has gold collectors the timer runs on below 0, so it pays at once after.
  _addGoldTimer -= dt;
  // With the default timer the first payment comes after 30 s of battle. The timer is drawn anew
  // only when a payment falls due, here with no collectors left.
  if (_addGoldTimer < 0.f && GameModel::PlayerGoldCollectors.empty()) {
    const int amount = Random::Range(5, 10);
    if (CharacterManager* shop = CharacterManager::Instance.get()) shop->AddGold(amount, false);
    _addGoldTimer = static_cast<float>(Random::Range(5, 11));
  }
  // Must come before DecideOutcome, which judges by this frame's strengths.
  MeasureCastleStrengths();
  // The cast drops the fraction, so a castle with 0.4 lives left shows 0 although it still stands.
  if (Text* t = playerCastleStrengthText.get()) t->text = std::to_string(static_cast<int>(playerCastleStrength));
  if (Text* t = enemyCastleStrengthText.get()) t->text = std::to_string(static_cast<int>(enemyCastleStrength));
  if (Image* bar = enemyCastleStrengthBar.get()) bar->fillAmount = Fill(enemyCastleStrength, enemyCastleStrengthStart);
  if (Image* bar = playerCastleStrengthBar.get())
    bar->fillAmount = Fill(playerCastleStrength, playerCastleStrengthStart);
  time += dt;
  DecideOutcome();

  // The shown panel doubles as the "already handled" mark: once it is active this block is skipped
  // and the return to the map is not scheduled again.
  if (gameOver && !Shown(GameOverMenu)) {
    SetShown(GamePanel, false);
    SetShown(GameOverMenu, true);
    if (_surrendered)
      StartCoroutine(LoadMapUnscaled(LoadMapAfterDefeatSeconds));  // the surrender keeps the clock stopped
    else
      Invoke("LoadMap", LoadMapAfterDefeatSeconds);
  }
  // The panel appears only 1.4 s later, so it cannot serve as the mark here; without
  // _showedVictory every frame until then would queue another ShowVictory.
  if (victory && !gameOver && !Shown(VictoryMenu) && !_showedVictory) {
    _showedVictory = true;
    if (TutorialBattle()) GameModel::SetTutorialFinished(true);
    Invoke("ShowVictory", ShowVictorySeconds);
  }
  FadeStartPanel(alpha);
  // Recomputed every frame, so showHideMinimap only flips the wish and the map returns by itself
  // when the covering panels close.
  if (GameObject* map = Minimap.get())
    map->SetActive(showMinimap && !Shown(StartMenu) && !Settings::MenuShown() && !Shown(GameOverMenu) &&
                   !Shown(VictoryMenu));
  if (GameObject* label = unitsLabel.get())
    if (Text* text = label->GetComponentInChildren<Text>(true)) text->text = UnitsLabelText();
  if (Text* gold = goldText.get()) gold->text = std::to_string(GameModel::Gold);
}

// Defeat is tested first, so if both castles fall in the same frame the player loses.
void Manager::DecideOutcome() {
  if (gameOver || victory) return;  // decided: a piece falling or a kill later changes nothing
  if (playerCastleStrength <= 0.f) {
    gameOver = true;
    BattleRunReport::Decide(BattleRunReport::Result::Defeat);
    return;
  }
  // The castle rule wins on its own; kills and time, when both are set, must both be met. With 10
  // kills and 60 s, the tenth kill at 45 s wins nothing until time passes 60. With no rule set,
  // only DeclareVictory can win the battle.
  const int k = killEnemies, s = timeSeconds, kills = enemiesKilled;
  const bool won = (destroyCastle && enemyCastleStrength <= 0.f) ||  //
                   (k >= 1 && kills >= k && s >= 1 && time > static_cast<float>(s)) ||
                   (k <= 0 && s >= 1 && time > static_cast<float>(s)) ||  //
                   (k >= 1 && kills >= k && s <= 0);
  if (won) DeclareVictory();
}

// Also called from outside DecideOutcome, hence its own check: a second call neither changes the
// result nor reports it twice.
void Manager::DeclareVictory() {
  if (gameOver || victory) return;
  victory = true;
  BattleRunReport::Decide(BattleRunReport::Result::Victory);
}

// `a0` is alpha before this frame's step. The frame that brings alpha to 0 or below only draws the
// panel clear; the next one hides it and opens the game panel, once, guarded by
// _setGameUIAfterAlpha. From opacity 1 at speed 0.5 the fade takes 2 s.
void Manager::FadeStartPanel(float a0) {
  if (fading && a0 > 0.f) {
    alpha -= Time::deltaTime() * fadespeed;
    if (GameObject* start = StartMenu.get())
      if (Image* image = start->GetComponent<Image>()) image->color.a = alpha > 0.f ? alpha : 0.f;
  } else if (a0 <= 0.f && !_setGameUIAfterAlpha) {
    fading = false;
    SetShown(StartMenu, false);
    // The tutorial battle does not get the game panel here.
    if (!TutorialBattle()) SetShown(GamePanel, true);
    _setGameUIAfterAlpha = true;
  }
}

// Only the children are hidden; the panel itself stays active because its image is what fades.
void Manager::startGame() {
  if (GameObject* start = StartMenu.get())
    for (Transform* child : start->transform()->children()) child->gameObject()->SetActive(false);
  Time::SetTimeScale(1.f);
  fading = true;
  // The battle camera's pinch waits for a battle to start; here the battle starts at once.
  if (PinchZoom* zoom = PinchZoom::Instance.get()) zoom->SetEnabled(true);
}

// Leaves the panel and the return to the map to the next Update. _surrendered makes that Update
// choose the unscaled wait, as a delay on the stopped clock would never run out.
void Manager::surrender() {
  if (gameOver || victory) return;
  Time::SetTimeScale(0.f);
  _surrendered = true;
  gameOver = true;
  BattleRunReport::Decide(BattleRunReport::Result::Defeat);
}

void Manager::showHideMinimap() {
  showMinimap = !showMinimap;
  SetChildText(showHideMinimapButton, showMinimap ? "-" : "+");
}

void Manager::showHideUnits() {
  GameObject* panel = characterButtons.get();
  if (!panel) return;
  // The label is set from the state after the flip: "-" while the buttons show, "+" while they are
  // hidden.
  panel->SetActive(!panel->activeSelf());
  SetChildText(showHideUnitsButton, panel->activeSelf() ? "-" : "+");
}

void Manager::openMissionPanel() { SetShown(missionPanel, true); }

void Manager::endGame() { Application::Quit(); }

void Manager::ShowVictory() {
  if (gameOver) return;  // a lost battle is never marked won
  SetShown(GamePanel, false);
  SetShown(VictoryMenu, true);
  // The location is marked won here, not when the victory is decided, so leaving the scene within
  // the 1.4 s delay records no win.
  if (const LocationInfo* location = GameModel::LocationInfo.get()) {
    location->SetIsCompleted(true);
    location->OnLogLevelComplete();
  }
  if (GameSounds* sounds = GameSounds::Instance.get()) sounds->PlayVictorySound();
  // The last two locations of the last zone (3_5 and 3_6) go on to the outro.
  if (GameModel::CurrentLocationIndex > 4 && GameModel::Level() == 3)
    Invoke("LoadOutro", LeaveAfterVictorySeconds);
  else
    Invoke("LoadMap", LeaveAfterVictorySeconds);
}

void Manager::LoadMap() { SceneManager::LoadScene("Map"); }

void Manager::LoadOutro() { SceneManager::LoadScene("Outro0"); }

Routine Manager::LoadMapUnscaled(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  LoadMap();
}

// Gives "-" until a castle battle has been measured, then player/enemy strength in whole lives,
// such as "150/0".
TV_RUN_REPORT(90, "castles", [] {
  if (!measured) return std::string("-");
  return std::to_string(static_cast<int>(lastPlayerStrength)) + "/" + std::to_string(static_cast<int>(lastEnemyStrength));
});

}  // namespace tv
