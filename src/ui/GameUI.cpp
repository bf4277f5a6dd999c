/*
 * Switches the battle scene's panels on and off in fixed sets and writes its labels. Changes go
 * through Show and Write, which skip a reference that yields no object, so a scene lacking a panel
 * still runs. A setter touches just the panels it names, directly or through DisableUI, so what is
 * on screen also depends on the calls before it. A pause is remembered in _beforePause:
 * SetPausedUI fills it, and SetResumedUI replays and empties it.
 */
#include "ui/GameUI.h"

#include <string>

#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/BattleScreenTexts.h"

namespace tv {

namespace {
void Show(const Handle<GameObject>& panel, bool on) {
  if (GameObject* go = panel.get()) go->SetActive(on);
}
// The text is taken by value so that a temporary can be moved into the label instead of copied.
void Write(const Handle<Text>& label, std::string text) {
  if (Text* t = label.get()) t->text = std::move(text);
}
}  // namespace

TV_COMPONENT(GameUI, Component) {
  t.Field("_gameUI", &GameUI::_gameUI);
  t.Field("_goldText", &GameUI::_goldText);
  t.Field("_victoryUI", &GameUI::_victoryUI);
  t.Field("_youLostUI", &GameUI::_youLostUI);
  t.Field("_battleUI", &GameUI::_battleUI);
  t.Field("_pauseUI", &GameUI::_pauseUI);
  t.Field("_blackLoadingOverlay", &GameUI::_blackLoadingOverlay);
  t.Field("_levelText", &GameUI::_levelText);
  t.Field("_dateText", &GameUI::_dateText);
  t.Field("_blackLoadingTemp", &GameUI::_blackLoadingTemp);
  t.Field("NewFeaturesImg", &GameUI::NewFeaturesImg);
  t.Field("_healingTutorial", &GameUI::_healingTutorial);
  t.Field("HealthSlider", &GameUI::HealthSlider);
  t.Field("HealthBarGlow", &GameUI::HealthBarGlow);
  t.Field("_canvasUI", &GameUI::_canvasUI);
  t.Field("_mainCamera", &GameUI::_mainCamera);
  t.Field("_sniperUI", &GameUI::_sniperUI);
  t.Field("_rocketUI", &GameUI::_rocketUI);
  t.Field("_airstrikeUI", &GameUI::_airstrikeUI);
  t.Field("_premiumButtons", &GameUI::_premiumButtons);
  t.Method("SetBattleUI", &GameUI::SetBattleUI);
  t.Method("ReturnToBattleUI", &GameUI::ReturnToBattleUI);
  t.Method("SetPausedUI", &GameUI::SetPausedUI);
  t.Method("SetResumedUI", &GameUI::SetResumedUI);
  t.Method("SetVictoryUI", &GameUI::SetVictoryUI);
  t.Method("SetYouLostUI", &GameUI::SetYouLostUI);
  t.Method("SetRocketMode", &GameUI::SetRocketMode);
  t.Method("SetSniperMode", &GameUI::SetSniperMode);
  t.Method("SetAirstrikeMode", &GameUI::SetAirstrikeMode);
  t.Method("SetHealingBuffMode", &GameUI::SetHealingBuffMode);
  t.Method("HideHealingBuffMode", &GameUI::HideHealingBuffMode);
  t.Method("SetNoUIMode", &GameUI::SetNoUIMode);
  t.Method("ActivatePremiumButtons", &GameUI::ActivatePremiumButtons);
  t.Method("SetBlackLoadingTemp", &GameUI::SetBlackLoadingTemp);
  t.Method("SetBlackOverlay", &GameUI::SetBlackOverlay);
  t.Method("UpdateGold", &GameUI::UpdateGold);
}

void GameUI::Start() {
  ReportMissingPanels();
  // Nothing in this class hides the overlay again, so it has to be taken down from elsewhere.
  Show(_blackLoadingOverlay, true);
  Show(_blackLoadingTemp, false);
  Show(_sniperUI, false);
  Show(_rocketUI, false);
  Show(_healingTutorial, false);
  Instance = this;
  // The label and the date both derive from this one reading of the level, so they cannot
  // disagree.
  const int level = GameModel::Level();
  Write(_levelText, BattleScreenTexts::LevelLabel(level));
  const CalendarDate date = BattleScreenTexts::DateOfLevel(level);
  Debug::Log("monthsInt = " + std::to_string(date.month));
  Write(_dateText, BattleScreenTexts::DateText(date));
}

// Every reference but the loading overlay is a required scene setting; a scene without one still runs, minus
// that panel, and says so once.
void GameUI::ReportMissingPanels() const {
  std::string missing;
  // Collects the names into one list for a single warning; the separator goes in only after the
  // first name, so two gaps read "_pauseUI, _levelText".
  const auto check = [&missing](const char* field, bool set) {
    if (!set) missing += std::string(missing.empty() ? "" : ", ") + field;
  };
  check("_gameUI", bool(_gameUI));
  check("_goldText", bool(_goldText));
  check("_victoryUI", bool(_victoryUI));
  check("_youLostUI", bool(_youLostUI));
  check("_battleUI", bool(_battleUI));
  check("_pauseUI", bool(_pauseUI));
  check("_levelText", bool(_levelText));
  check("_dateText", bool(_dateText));
  check("_blackLoadingTemp", bool(_blackLoadingTemp));
  check("_healingTutorial", bool(_healingTutorial));
  check("HealthBarGlow", bool(HealthBarGlow));
  check("_canvasUI", bool(_canvasUI));
  check("_mainCamera", bool(_mainCamera));
  check("_sniperUI", bool(_sniperUI));
  check("_rocketUI", bool(_rocketUI));
  check("_airstrikeUI", bool(_airstrikeUI));
  check("_premiumButtons", bool(_premiumButtons));
  if (!missing.empty())
    Debug::LogWarning("GameUI on '" + gameObject()->name() + "': no scene reference for " + missing);
}

// The result panels, the airstrike panel, the button bar and the glow are not part of this set; a
// caller that needs them off must hide them itself.
void GameUI::DisableUI() {
  Show(_gameUI, false);
  Show(_battleUI, false);
  Show(_sniperUI, false);
  Show(_rocketUI, false);
  Show(_healingTutorial, false);
  Show(_pauseUI, false);
}

void GameUI::SetBattleUI() {
  DisableUI();
  Show(_gameUI, false);
  Show(_battleUI, true);
}

// DisableUI covers the sniper, rocket and healing panels, while the button bar and the airstrike
// panel have to be named here. The bar stays off afterwards until ActivatePremiumButtons or a
// resume that noted it as shown.
void GameUI::ReturnToBattleUI() {
  Show(_premiumButtons, false);
  Show(_canvasUI, true);
  Show(_mainCamera, true);
  DisableUI();
  Show(_gameUI, false);
  Show(_battleUI, true);
  Show(_airstrikeUI, false);
}

// A second call during a pause finds the list filled and keeps the first snapshot. Without that
// test it would note the battle panel as hidden, and resuming would not bring it back. Unset
// panels are left out of the list.
void GameUI::SetPausedUI() {
  // Inside an action mode the battle panel is off and the mode's panel on; resuming must bring that back.
  if (_beforePause.empty())
    for (const Handle<GameObject>* panel : {&_battleUI, &_sniperUI, &_rocketUI, &_airstrikeUI, &_healingTutorial,
                                           &_premiumButtons, &HealthBarGlow})
      if (*panel) _beforePause.push_back({*panel, (*panel)->activeSelf()});
  // Must follow the snapshot, since it switches off several of the panels whose state is noted
  // there.
  DisableUI();
  Show(_pauseUI, true);
}

void GameUI::SetResumedUI() {
  if (_beforePause.empty()) {
    SetBattleUI();
    return;
  }
  DisableUI();
  // Both states are replayed, shown and hidden. After a pause in sniper mode the list holds the
  // battle panel as off and the sniper panel as on, so the player returns to the sniper view.
  for (const ShownPanel& p : _beforePause) Show(p.panel, p.shown);
  // An empty list is what marks the pause as over; if it stayed filled, the next pause would keep
  // this old snapshot.
  _beforePause.clear();
}

// No method of this class hides a result panel again once it is shown.
void GameUI::SetVictoryUI() {
  DisableUI();
  Show(_victoryUI, true);
}

void GameUI::SetYouLostUI() {
  DisableUI();
  Show(_youLostUI, true);
}

// The rocket panel belongs to the DisableUI set, so ReturnToBattleUI closes it again.
void GameUI::SetRocketMode() {
  Show(_battleUI, false);
  Show(_premiumButtons, false);
  Show(_rocketUI, true);
}

void GameUI::SetSniperMode() {
  Show(_battleUI, false);
  Show(_premiumButtons, false);
  Show(_sniperUI, true);
  Show(_airstrikeUI, false);
}

void GameUI::SetAirstrikeMode() {
  Show(_battleUI, false);
  Show(_premiumButtons, false);
  Show(_sniperUI, false);
  Show(_airstrikeUI, true);
}

// Unlike the other mode setters, this one leaves the battle panel as it is. The glow set here is
// the same object HealingBuffController switches as its charge is spent and refilled.
void GameUI::SetHealingBuffMode() {
  Show(_premiumButtons, false);
  Show(_healingTutorial, true);
  Show(HealthBarGlow, true);
  Show(_airstrikeUI, false);
}

void GameUI::HideHealingBuffMode() {
  Show(_healingTutorial, false);
  Show(HealthBarGlow, false);
  Show(_airstrikeUI, false);
}

void GameUI::SetNoUIMode() {
  Show(_battleUI, false);
  Show(_premiumButtons, false);
  Show(_sniperUI, false);
  Show(_airstrikeUI, false);
}

void GameUI::ActivatePremiumButtons() { Show(_premiumButtons, true); }

void GameUI::SetBlackLoadingTemp() { Show(_blackLoadingTemp, true); }

void GameUI::SetBlackOverlay() { Show(_blackLoadingOverlay, true); }

// The display does not follow GameModel::Gold by itself; it changes only when this is called.
void GameUI::UpdateGold() { Write(_goldText, std::to_string(BattleScreenTexts::ShownGold(GameModel::Gold))); }

}  // namespace tv
