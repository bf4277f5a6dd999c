#pragma once
// GameUI: the battle scene's switchboard for its screen panels. It shows and hides them in fixed sets as the
// formation battle moves between set-up, battle, pause, result and the action modes, and writes the gold display,
// the level label and the in-game date. No per-frame work: everything happens at start and in the setters.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Text;
class Slider;

class GameUI : public Component {
 public:
  /// The last started battle screen; null before the first Start and once its scene is gone.
  static inline Handle<GameUI> Instance;

  // ---- scene settings: the panels are shown and hidden, never created or destroyed here --------------------------
  /// The set-up panel shown while units are placed.
  Handle<GameObject> _gameUI;
  Handle<Text> _goldText;
  Handle<GameObject> _victoryUI;
  Handle<GameObject> _youLostUI;
  /// The panel shown while the fight runs.
  Handle<GameObject> _battleUI;
  Handle<GameObject> _pauseUI;
  /// Black cover shown at scene start and before a reload; optional.
  Handle<GameObject> _blackLoadingOverlay;
  Handle<Text> _levelText;
  Handle<Text> _dateText;
  /// Black cover shown when the battle button is pressed.
  Handle<GameObject> _blackLoadingTemp;
  /// The new-features picture; the battle controller shows and hides it, this component never does.
  Handle<GameObject> NewFeaturesImg;
  /// Hint shown during the healing mode.
  Handle<GameObject> _healingTutorial;
  /// The healing charge bar (0..1), written by the healing mode.
  Handle<Slider> HealthSlider;
  /// Glow over the charge bar.
  Handle<GameObject> HealthBarGlow;
  /// The battle screen's canvas object.
  Handle<GameObject> _canvasUI;
  /// The battle camera's object.
  Handle<GameObject> _mainCamera;
  Handle<GameObject> _sniperUI;
  Handle<GameObject> _rocketUI;
  Handle<GameObject> _airstrikeUI;
  /// The bar of action-mode buttons.
  Handle<GameObject> _premiumButtons;

  // ---- panel sets (later steps win over earlier ones) -----------------------------------------------------------
  /// Battle start, resume: only the battle panel of the main set.
  void SetBattleUI();
  /// Back from an action mode: canvas and camera on, the battle panel, no action-mode bar or airstrike panel.
  void ReturnToBattleUI();
  /// Pause: notes which of the battle-time panels are shown, then only the pause panel.
  void SetPausedUI();
  /// Resume: the panels shown before the pause come back (an action mode's panel with them); without a noted
  /// pause, as SetBattleUI.
  void SetResumedUI();
  void SetVictoryUI();
  void SetYouLostUI();
  void SetRocketMode();
  void SetSniperMode();
  void SetAirstrikeMode();
  void SetHealingBuffMode();
  void HideHealingBuffMode();
  /// First-person soldier mode: no battle panel, action-mode bar, sniper or airstrike panel.
  void SetNoUIMode();
  void ActivatePremiumButtons();
  void SetBlackLoadingTemp();
  /// Shows the loading overlay; nothing when the scene has none.
  void SetBlackOverlay();
  /// Writes the gold display from GameModel::Gold (shown ×2.5); the gold itself is untouched.
  void UpdateGold();

 protected:
  void Start() override;

 private:
  /// Set-up, battle, sniper, rocket, healing-hint and pause panels off.
  void DisableUI();
  void ReportMissingPanels() const;

  struct ShownPanel {
    Handle<GameObject> panel;
    bool shown = false;
  };
  /// The panels shown when the pause began; empty while not paused.
  std::vector<ShownPanel> _beforePause;
};

}  // namespace tv
