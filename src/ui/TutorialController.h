#pragma once
// TutorialController: the first castle battle of the campaign (location 0 at level 0) teaches the basics in four
// steps: swipe the camera to the enemy castle and back, train two gold miners, train three soldiers, order the
// attack. Each step shows its text, arrows and castle icons and moves on once the player has done what it asks.
// In every other battle it hides them all and does nothing else.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Text;

class TutorialController : public Component {
 public:
  enum class State { NoAction, TutorialSwipeLR, BuildGoldMiner, BuildSoldiers, Attack };

  // ---- scene settings ---------------------------------------------------------------------------------------------
  Handle<Text> _tutorialText;
  Handle<GameObject> _castleIcons;
  Handle<GameObject> _tutorialTextPanel;
  Handle<GameObject> _arrowGoldMiner;
  Handle<GameObject> _arrowSoldier;
  /// The battle's unit-button panel.
  Handle<GameObject> _gameUI;
  Handle<GameObject> _arrowSwipeR;
  Handle<GameObject> _arrowSwipeL;
  /// The Attack and Defend buttons.
  Handle<GameObject> _unitActions;
  Handle<GameObject> _arrowAttack;

  // ---- run time ---------------------------------------------------------------------------------------------------
  /// The enemy castle has been reached in the swipe step.
  bool _needToSwipeBack = false;
  /// Gold miners and soldiers ordered in this battle (raised by the placement manager, reset at every battle start).
  static inline int TrainedGoldMiners = 0;
  static inline int TrainedSoldiers = 0;

  /// The step running now.
  State state() const { return state_; }
  /// The step's name ("TutorialSwipeLR", ...; "NoAction" between steps).
  static const char* Name(State s);
  /// The current step of a tutorial battle's controller, "finished" once its attack step is done, "-" otherwise.
  static std::string Report();
  /// Location 0 at level 0.
  static bool IsTutorialBattle();

  // ---- delayed calls by name --------------------------------------------------------------------------------------
  void TurnOffGameUI();
  void StartActionTutorialSwipeLR();
  void StartActionBuildGoldMiner();
  void StartActionBuildSoldiers();
  void EnableUnitActions();
  void StartActionAttack();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnPlayerAttack();
  void SetNoAction();
  void SetInstruction(const std::string& text);
  void ActionSwipe();
  void ActionBuildGoldMiner();
  void ActionBuildSoldiers();

  State state_ = State::NoAction;
  uint64_t attackSubscription_ = 0;
  bool subscribed_ = false;
  bool tutorialBattle_ = false;
  bool finished_ = false;
};

}  // namespace tv
