/*
 * Runs the lesson as a small state machine: calls delayed by Invoke enter a step, Update polls
 * that step's condition, and SetNoAction clears the screen before the next delay. The attack step
 * differs, as it ends through the OnPlayerAttackStart event. Outside the tutorial battle Start
 * schedules nothing, so the state stays at NoAction.
 */
#include "ui/TutorialController.h"

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/ui/Text.h"
#include "ui/Inertia.h"

namespace tv {

// The strings given to Invoke are the method names registered here, so a rename has to change
// both.
TV_COMPONENT(TutorialController, Component) {
  t.Field("_tutorialText", &TutorialController::_tutorialText);
  t.Field("_castleIcons", &TutorialController::_castleIcons);
  t.Field("_tutorialTextPanel", &TutorialController::_tutorialTextPanel);
  t.Field("_arrowGoldMiner", &TutorialController::_arrowGoldMiner);
  t.Field("_arrowSoldier", &TutorialController::_arrowSoldier);
  t.Field("_gameUI", &TutorialController::_gameUI);
  t.Field("_arrowSwipeR", &TutorialController::_arrowSwipeR);
  t.Field("_arrowSwipeL", &TutorialController::_arrowSwipeL);
  t.Field("_unitActions", &TutorialController::_unitActions);
  t.Field("_arrowAttack", &TutorialController::_arrowAttack);
  t.Method("TurnOffGameUI", &TutorialController::TurnOffGameUI);
  t.Method("StartActionTutorialSwipeLR", &TutorialController::StartActionTutorialSwipeLR);
  t.Method("StartActionBuildGoldMiner", &TutorialController::StartActionBuildGoldMiner);
  t.Method("StartActionBuildSoldiers", &TutorialController::StartActionBuildSoldiers);
  t.Method("EnableUnitActions", &TutorialController::EnableUnitActions);
  t.Method("StartActionAttack", &TutorialController::StartActionAttack);
}

namespace {

// The controller of the running scene, for the run line.
Handle<TutorialController> current;

void Show(const Handle<GameObject>& h, bool on) {
  if (GameObject* go = h.get()) go->SetActive(on);
}

bool Shown(const Handle<GameObject>& h) {
  const GameObject* go = h.get();
  return go && go->activeSelf();
}

}  // namespace

bool TutorialController::IsTutorialBattle() { return GameModel::CurrentLocationIndex == 0 && GameModel::Level() == 0; }

const char* TutorialController::Name(State s) {
  switch (s) {
    case State::TutorialSwipeLR: return "TutorialSwipeLR";
    case State::BuildGoldMiner: return "BuildGoldMiner";
    case State::BuildSoldiers: return "BuildSoldiers";
    case State::Attack: return "Attack";
    case State::NoAction: break;
  }
  return "NoAction";
}

// The finished test comes before the state, because after the attack the state is NoAction again
// and would read like a pause between steps.
std::string TutorialController::Report() {
  const TutorialController* t = current.get();
  if (!t || !t->tutorialBattle_) return "-";
  if (t->finished_) return "finished";
  return Name(t->state_);
}

// The subscription belongs to this component: it is taken while enabled in a tutorial battle and always given back
// when disabled, so no dead handler is left behind whatever the battle has become meanwhile.
void TutorialController::OnEnable() {
  // subscribed_ keeps a repeated enable from adding a second handler and losing the first one's
  // id.
  if (!IsTutorialBattle() || subscribed_) return;
  attackSubscription_ = GameModel::OnPlayerAttackStart.Add(this, [this] { OnPlayerAttack(); });
  subscribed_ = true;
}

void TutorialController::OnDisable() {
  if (!subscribed_) return;
  GameModel::OnPlayerAttackStart.Remove(attackSubscription_);
  subscribed_ = false;
}

void TutorialController::Start() {
  current = this;
  TrainedGoldMiners = 0;
  TrainedSoldiers = 0;
  SetNoAction();
  // Taken once per start, so Report goes on describing this battle even if the location or level
  // changes while the scene runs.
  tutorialBattle_ = IsTutorialBattle();
  if (!tutorialBattle_) return;
  Show(_unitActions, false);
  Invoke("TurnOffGameUI", 0.1f);
  // Hides the panel a second time, 0.1 s after the swipe step begins, in case it was shown in
  // between. It cannot hide the panel the miner step opens: that comes at 2.5 s at the earliest,
  // the 1.5 s here plus the 1 s delay after the swipe.
  Invoke("TurnOffGameUI", 1.6f);
  Invoke("StartActionTutorialSwipeLR", 1.5f);
}

void TutorialController::Update() {
  switch (state_) {
    case State::TutorialSwipeLR: ActionSwipe(); break;
    case State::BuildGoldMiner: ActionBuildGoldMiner(); break;
    case State::BuildSoldiers: ActionBuildSoldiers(); break;
    case State::Attack:
    case State::NoAction: break;
  }
}

// _gameUI and _unitActions are left alone on purpose of the flow: they outlast single steps, so
// the unit panel stays up between training miners and soldiers.
void TutorialController::SetNoAction() {
  state_ = State::NoAction;
  Show(_tutorialTextPanel, false);
  Show(_castleIcons, false);
  Show(_arrowSoldier, false);
  Show(_arrowGoldMiner, false);
  Show(_arrowSwipeR, false);
  Show(_arrowSwipeL, false);
  Show(_arrowAttack, false);
}

void TutorialController::SetInstruction(const std::string& text) {
  Show(_tutorialTextPanel, true);
  if (Text* label = _tutorialText.get()) {
    label->key.clear();
    label->text = text;
  }
}

void TutorialController::TurnOffGameUI() { Show(_gameUI, false); }

void TutorialController::StartActionTutorialSwipeLR() {
  Show(_arrowSwipeR, true);
  Show(_arrowSwipeL, false);
  SetInstruction("Swipe!");
  Show(_castleIcons, true);
  state_ = State::TutorialSwipeLR;
}

// One state covers both legs: until _needToSwipeBack is set it waits for the enemy castle,
// afterwards for the player's own. Without a camera the step simply waits.
void TutorialController::ActionSwipe() {
  const Inertia* camera = Inertia::Instance.get();
  if (!camera) return;
  if (!_needToSwipeBack) {
    if (!camera->CameraNearEnemyCastle()) return;
    _needToSwipeBack = true;
    if (!Shown(_arrowSwipeL)) {
      Show(_arrowSwipeR, false);
      Show(_arrowSwipeL, true);
      SetInstruction("Swipe!");
    }
    return;
  }
  if (!camera->CameraNearPlayerCastle()) return;
  // Must come with the Invoke: leaving the step stops Update from polling it, otherwise every
  // frame of the 1 s delay would schedule another call.
  SetNoAction();
  Invoke("StartActionBuildGoldMiner", 1.f);
}

void TutorialController::StartActionBuildGoldMiner() {
  Show(_arrowGoldMiner, true);
  Show(_gameUI, true);
  SetInstruction("Train 2 Gold Miners");
  state_ = State::BuildGoldMiner;
}

void TutorialController::ActionBuildGoldMiner() {
  // The count runs from the battle's start, not the step's, and may pass 2 without harm.
  if (TrainedGoldMiners < 2) return;
  SetNoAction();
  Invoke("StartActionBuildSoldiers", 1.f);
}

void TutorialController::StartActionBuildSoldiers() {
  Show(_arrowSoldier, true);
  Show(_gameUI, true);
  SetInstruction("Train 3 Soldiers");
  state_ = State::BuildSoldiers;
}

void TutorialController::ActionBuildSoldiers() {
  // Soldiers ordered during the miner step count too: with 3 already ordered, this step ends on
  // its first Update.
  if (TrainedSoldiers < 3) return;
  SetNoAction();
  // The action buttons appear at 26 s, one second before the arrow for them. The state is NoAction
  // throughout the wait.
  Invoke("EnableUnitActions", 26.f);
  Invoke("StartActionAttack", 27.f);
}

void TutorialController::EnableUnitActions() { Show(_unitActions, true); }

// This step shows only an arrow; the text panel and castle icons stay hidden from the last
// SetNoAction.
void TutorialController::StartActionAttack() {
  Show(_arrowAttack, true);
  state_ = State::Attack;
}

void TutorialController::OnPlayerAttack() {
  // The event also fires for attacks outside the attack step; those neither clear the screen nor
  // finish the tutorial.
  if (state_ != State::Attack) return;
  SetNoAction();
  finished_ = true;
}

TV_RUN_REPORT(960, "tutorial", [] { return TutorialController::Report(); });

}  // namespace tv
