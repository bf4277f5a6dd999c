#pragma once
// Manager: runs one castle battle, the battle of a campaign location. It loads the location's battlefield and
// castles, fades out the start panel, writes the mission text from the scene's victory rule, keeps the castle
// strengths and the unit counts on screen, pays the player a trickle of gold, decides the outcome and, once it is
// decided, shows its panel, marks a won location and returns to the map (or goes on to the outro).
//
// Its outcome flags and kill count are static: placement, training and the units read them without a reference.
// One outcome per battle: the first frame that finds defeat or a victory rule decides (defeat wins a tie), and
// nothing changes it afterwards.
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Image;
class Text;

class Manager : public Component {
 public:
  // ---- scene settings, in declared order --------------------------------------------------------------------------
  /// Victory rule: the enemy castle must fall.
  bool destroyCastle = false;
  /// Victory rule: enemy units to kill in this battle; 0 or less means no kill rule.
  int killEnemies = 0;
  /// Victory rule: seconds to hold out; 0 or less means no time rule.
  int timeSeconds = 0;
  /// Share of the start panel's opacity (0 to 1) that fades per second; the panel stays while it is 0.
  float fadespeed = 1.f;
  Handle<GameObject> Minimap;

  // ---- found by name when the battle starts -----------------------------------------------------------------------
  Handle<GameObject> GameOverMenu;       ///< "Game over panel"
  Handle<GameObject> VictoryMenu;        ///< "Victory panel"
  Handle<GameObject> GamePanel;          ///< "Game panel"
  Handle<GameObject> characterButtons;   ///< "Character panel", the unit buttons the player can hide
  bool fading = false;
  float alpha = 0.f;
  /// The player wants the minimap (scene setting).
  bool showMinimap = true;
  Handle<GameObject> showHideUnitsButton;    ///< "Show/hide units"
  Handle<GameObject> showHideMinimapButton;  ///< "Show/hide minimap"
  Handle<GameObject> unitsLabel;             ///< "Amount of units label"
  Handle<Text> playerCastleStrengthText;     ///< "Player castle strength text"
  Handle<Text> enemyCastleStrengthText;      ///< "Enemy castle strength text"
  Handle<Image> playerCastleStrengthBar;     ///< "Player castle strength bar"
  Handle<Image> enemyCastleStrengthBar;      ///< "Enemy castle strength bar"
  Handle<GameObject> missionPanel;           ///< "Mission", with the child "Mission text"
  /// "Gold text", when the scene has it: the player's gold as stored (the castle battle shows money unscaled).
  Handle<Text> goldText;

  // ---- run time ---------------------------------------------------------------------------------------------------
  float playerCastleStrengthStart = 0.f;
  float enemyCastleStrengthStart = 0.f;
  /// Sum of the live castle pieces' lives, per side, measured every frame.
  float playerCastleStrength = 0.f;
  float enemyCastleStrength = 0.f;
  /// Enemy units killed in this battle; every unit kind counts its own death.
  static inline int enemiesKilled = 0;
  /// Seconds of battle on the game clock.
  float time = 0.f;
  /// The castle battle is lost: placement and training place and bring out nothing.
  static inline bool gameOver = false;
  /// The castle battle is won: only silences the units' ready sounds.
  static inline bool victory = false;
  /// The start panel ("Start panel").
  static inline Handle<GameObject> StartMenu;
  /// Seconds until the next trickle of gold.
  float _addGoldTimer = 30.f;
  static inline Handle<Manager> Instance;
  bool _showedVictory = false;
  bool _setGameUIAfterAlpha = false;

  // ---- operations -------------------------------------------------------------------------------------------------
  /// Clears the start panel's children, starts the clock and the fade (the last opening step; also a handler).
  void startGame();
  /// Stops the clock and ends the battle as lost; the map comes back 3 s later on unscaled time. Nothing once the
  /// battle is decided.
  void surrender();
  void showHideMinimap();
  void showHideUnits();
  void openMissionPanel();
  /// Quits the application.
  void endGame();

  /// Sets `victory` unless the battle is already decided (a castle piece that ends the battle calls it).
  static void DeclareVictory();
  /// The mission panel's text for a victory rule.
  static std::string MissionText(bool destroyCastle, int killEnemies, int timeSeconds);
  /// Sums the lives above 0 of the pieces tagged "Enemy Castle" and "Player Castle".
  void MeasureCastleStrengths();
  /// The unit-count label's text now.
  static std::string UnitsLabelText();

  /// How long after the defeat the map comes back, s.
  static constexpr float LoadMapAfterDefeatSeconds = 3.f;
  /// How long after the victory was seen its panel shows, s (game clock).
  static constexpr float ShowVictorySeconds = 1.4f;
  /// How long the victory panel shows before the map or the outro, s (game clock).
  static constexpr float LeaveAfterVictorySeconds = 4.f;

  // Steps reached only by delayed calls by these names.
  void ShowVictory();
  void LoadMap();
  void LoadOutro();

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine LoadMapUnscaled(float seconds);
  void CreateBattlefield();
  void FindInterface();
  void DecideOutcome();
  void FadeStartPanel(float a0);
  static bool TutorialBattle();
  static bool Shown(const Handle<GameObject>& panel);

  bool _surrendered = false;
};

}  // namespace tv
