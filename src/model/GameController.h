#pragma once
// GameController: runs the formation battle of the scene "Game", from set-up through the battle to victory or
// defeat and the reload, and enters and leaves the action modes. One per battle scene.
#include <string_view>

#include "model/PremiumModes.h"
#include "platform/core/Component.h"

namespace tv {

class Inertia;
class MoveCamera;
class HealingBuffController;
class FpsTouchInterface;
class FpsInterfaceManager;

class GameController : public Component {
 public:
  /// A step: called once per frame by Update while it is the current one.
  using Step = void (GameController::*)();

  /// The controller of the current battle scene (null before its Start, and once its scene is gone).
  static inline Handle<GameController> Instance;

  // ---- scene settings and run-time objects ---------------------------------------------------------------------
  Handle<Inertia> _inertia;
  Handle<MoveCamera> _moveCamera;
  Handle<GameObject> _sniperMode;
  Handle<GameObject> _airstrikeMode;
  Handle<GameObject> _rocketMode;
  /// A point near the middle of the battlefield (units measure their death distance from it).
  Handle<GameObject> CameraCenter;
  /// The engine's count of started sound clips when the last battle button started a battle; -1 before any.
  static inline long SoundsAtBattleStart = -1;
  /// The first-person player while that mode runs.
  Handle<GameObject> PlayerFPS;
  /// The first-person touch interface while that mode runs.
  Handle<GameObject> _rootUI;
  /// The first-person touch interface and interface manager, found on `_rootUI`.
  Handle<FpsTouchInterface> _mobileFPSUI;
  Handle<FpsInterfaceManager> _fpsUImanager;
  /// Where the first-person player is created.
  Handle<Transform> _fpsWeaponStart;
  /// The pickups field of the first-person mode.
  Handle<GameObject> _powerUps;
  /// Parent of the first-person mode's ammunition pickups.
  Handle<Transform> _pickupsRoot;
  Handle<GameObject> _fog;
  Handle<GameObject> _fpsPickups;
  Handle<GameObject> _fpsAdditionalMountains;
  /// Present while the healing mode runs.
  Handle<HealingBuffController> _healingBuffController;

  // ---- steps ---------------------------------------------------------------------------------------------------
  /// Set-up: refreshes the gold display.
  void ActionSetupFormation();
  /// The battle: advances the battle time; after 1 s checks victory (first) and defeat every frame.
  void ActionGame();
  void ActionGameWin() {}
  void ActionGameOver() {}
  /// The current step; null before Start.
  Step currentStep() const { return _action; }
  /// The current step's name ("ActionSetupFormation"), or "none" before Start.
  std::string_view currentStepName() const;

  // ---- handlers (bound to the battle screen's buttons) -------------------------------------------------------
  /// The battle button: brings in the armies for the stored level and starts the battle. Only during set-up;
  /// with no unit placed it shows a notice and stays in set-up.
  void OnBattlePlay();
  void OnButtonPause();
  void OnButtonResume();
  void OnRestart();
  /// Removes every placed unit and gives the start gold back. Only during set-up.
  void ClearPlayerCharacters();
  /// Enters an action mode; only while the battle runs.
  void OnButtonPremiumMode(PremiumModes mode);
  /// As above, by the mode's number (what a button binds to).
  void OnButtonPremiumMode(int mode) { OnButtonPremiumMode(static_cast<PremiumModes>(mode)); }
  /// Leaves any action mode and returns to the battle view.
  void OnButtonBackToSpectatorMode();

  /// More than 1 s of battle time has passed.
  bool Game1SecPassed() const { return _game1secPassed; }
  /// Seconds of battle time on the game clock since the battle button.
  float gameTime() const { return _gameTime; }


  /// The defeat steps.
  void SetYouLost();
  /// Carries the "Music" object across, then loads "Game" again (at the end of the frame).
  void ReloadLevel();

  // ---- delayed calls, by name ----------------------------------------------------------------------------------
  void SetFightOrder();
  void SetVictoryUI();
  void SetYouLostUI();
  void SetNewFeaturesImg();
  void LateSetWeaponPistol();

  /// The fixed title of the notices this controller asks for.
  static constexpr std::string_view NoticeTitle = "Torvaline";
  static constexpr std::string_view NoTroopsText = "请先添加士兵!:)";

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartActionSetupFormation() { _action = &GameController::ActionSetupFormation; }
  void StartActionGame() { _action = &GameController::ActionGame; }
  void StartActionGameWin() { _action = &GameController::ActionGameWin; }
  void StartActionGameOver() { _action = &GameController::ActionGameOver; }
  void SetPlayerWin();
  void SetCameraControls(bool enabled);
  void StartFirstPersonMode();
  void StartAimMode(PremiumModes mode);
  void HandOverToTouchInterface();

  Step _action = nullptr;
  float _gameTime = 0.f;

  bool _game1secPassed = false;

 public:
  /// The app-start usage event has been logged in this run of the process.
  static inline bool _loggedAppStart = false;
};

}  // namespace tv
