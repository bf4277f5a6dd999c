#pragma once
// GameModel: the shared state of a single-player battle. Never instantiated; every member is static and lives for
// the whole run, across scene loads. The formation battle resets the battle part with InitGame when it starts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/BackgroundTypes.h"
#include "model/TacticTypes.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace tv {

class GoldResource;
class CrouchCover;
class LocationInfo;

/// A unit's *node* is its Transform (the placement handle); its *object* is the GameObject that carries it.
/// Troop lists hold nodes, all-units lists hold objects. Entries are handles: a destroyed unit reads null and every
/// scan skips it.
class GameModel {
 public:
  GameModel() = delete;

  /// Parameterless multicast event; subscribers run in the order they subscribed, a raise with none does nothing.
  using GameEvent = Event<>;
  using NodeList = std::vector<Handle<Transform>>;
  using ObjectList = std::vector<Handle<GameObject>>;

  // ---- named constants -------------------------------------------------------------------------------------
  /// The first stored level at which the formation battle stops using its own army per level.
  static constexpr int MaxLevel = 22;
  /// Cap on the enemy and the allied armies.
  static constexpr int MaxEnemyUnits = 90;
  /// Gold and prices are shown multiplied by this.
  static constexpr float GoldFakeMultiplier = 2.5f;
  /// Default of the stored level.
  static constexpr int FakeStartLevel = 3;

  // Stored keys.
  static constexpr std::string_view LEVEL = "LEVEL";
  static constexpr std::string_view PLAYER_COLOR = "PLAYER_COLOR";
  static constexpr std::string_view PLAYER_COLOR_SET = "PLAYER_COLOR_SET";
  static constexpr std::string_view FIRST_LAUNCH = "FIRST_LAUNCH";
  static constexpr std::string_view FIRST_MISSION_PRESSED = "FIRST_MISSION_PRESSED";
  static constexpr std::string_view TUTORIAL_FINISHED = "TUTORIAL_FINISHED";
  static constexpr std::string_view EASY_MODE = "EASY_MODE";
  static constexpr std::string_view EASY_MODE_SET = "EASY_MODE_SET";
  static constexpr std::string_view ADDED_FEATURES = "ADDED_FEATURES";
  static constexpr std::string_view TAB_SHOWN = "TAB_SHOWN";

  // ---- battle state, in declaration order --------------------------------------------------------------------
  /// The player's gold in the current battle, in stored units (shown ×2.5).
  static inline int Gold = 0;
  static inline TacticTypes PlayerTactic = TacticTypes::Defend;
  /// Left unchanged by InitGame.
  static inline TacticTypes OpponentTactic = TacticTypes::Defend;

  static inline GameEvent OnPlayerTacticChange;
  static inline GameEvent OnPlayerAttackStart;
  static inline GameEvent OnPlayerDefenseStart;
  static inline GameEvent OnPlayerIdleStart;
  static inline GameEvent OnOpponentTacticChange;
  static inline GameEvent OnOpponentAttackStart;
  static inline GameEvent OnOpponentDefenseStart;
  static inline GameEvent OnOpponentIdleStart;
  static inline GameEvent OnPressMission;
  static inline GameEvent OnPlayerWin;
  static inline GameEvent OnStart;

  /// The gold piles of the battlefield; each pile adds and removes itself.
  static inline std::vector<Handle<GoldResource>> GoldResources;
  /// The cover points of the battlefield; each adds itself.
  static inline std::vector<Handle<CrouchCover>> CrouchCoverList;
  /// Nothing adds to it; the castle battle reads its count.
  static inline NodeList PlayerGoldCollectors;
  /// The player's own live units; its count decides defeat and the catch-up rule.
  static inline NodeList PlayerTroops;
  /// The player's own units (no computer allies); enemy units pick targets here.
  static inline ObjectList PlayerAllUnits;
  /// Nothing adds to it; the castle battle's enemy builder reads its count.
  static inline NodeList EnemyGoldCollectors;
  /// The enemy's live units; its count decides victory and caps the enemy armies.
  static inline NodeList EnemyTroops;
  /// Every enemy unit; player-side units and the action modes pick targets here.
  static inline ObjectList EnemyAllUnits;
  /// Every unit of the player's side: the player's own and the computer allies.
  static inline ObjectList AllyAllUnits;

  /// The mission handed over by the map; null when none (the formation battle).
  static inline std::shared_ptr<tv::LocationInfo> LocationInfo;
  /// Asset path of the chosen location's picture for the enemy house; empty when none.
  static inline std::string EnemyHouseSprite;
  /// Index of the chosen location; 0 together with Level 0 marks the tutorial battle.
  static inline int CurrentLocationIndex = 0;
  /// Colour index of enemy units; nothing changes it.
  static inline int EnemyUnitColor = 0;
  static inline BackgroundTypes BackgroundType = BackgroundTypes::Forest;
  /// Seconds since scene load of the last sniper recoil.
  static inline float LastFPSRecoilTime = 0.f;
  /// Seconds since scene load at which the current rocket, sniper or airstrike mode started.
  static inline float FPSModeStartTime = 0.f;
  /// A rocket, sniper or airstrike mode is running.
  static inline bool FPSMode = false;
  /// Catch-up thresholds read by the units' damage rules; InitGame only ever raises them.
  static inline int MinTroopsCountA = 7;
  static inline int MinTroopsCountB = 4;
  /// The player's easy-mode label (only used in usage events).
  static inline bool EasyMode = false;
  /// Tank-pool picks counted as alive; never reset, so it runs over the whole process.
  static inline int EnemyTanks = 0;
  /// The first-person soldier mode is running.
  static inline bool IsInFPSMode = false;
  /// Units remove themselves at zero lives only while true; nothing changes it.
  static inline bool CharactersCanDie = true;
  static inline bool LowPlayerFPSDamage = false;
  /// The level above which the start gold stops growing.
  static inline int MaxLevelCappedGold = 55;

  // ---- operations --------------------------------------------------------------------------------------------
  /// Resets gold, the action-mode values, the player's order and every list; raises the catch-up thresholds to
  /// 10 and 6 when the stored level is above 4 (never lowers them).
  static void InitGame();
  /// Gold = 400 + 44 × min(Level, MaxLevelCappedGold).
  static void ResetGold();

  /// `node` must be a live unit's transform. Appends to PlayerTroops, then the object to AllyAllUnits and
  /// PlayerAllUnits.
  static void AddPlayerTroop(Transform* node);
  static void AddAllyTroop(Transform* node);
  static void AddEnemyTroop(Transform* node);
  /// Each removes the first equal entry of its lists; a unit not in a list leaves it unchanged. `node` may already
  /// be destroyed in this frame (its memory lives until the end of the frame).
  static void RegisterPlayerTroopDeath(Transform* node);
  static void RegisterAllyTroopDeath(Transform* node);
  static void RegisterEnemyTroopDeath(Transform* node);

  static void OnPlayerSelectAttackInvoke();
  static void OnPlayerSelectDefenseInvoke();
  /// Raises the idle events; PlayerTactic keeps its value.
  static void OnPlayerSelectIdleInvoke();
  static void OnOpponentSelectAttackInvoke();
  static void OnOpponentSelectDefenseInvoke();
  static void OnOpponentSelectIdleInvoke();
  static void OnPlayerWinInvoke() { OnPlayerWin.Invoke(); }
  static void OnPressMissionInvoke() { OnPressMission.Invoke(); }
  static void OnStartInvoke() { OnStart.Invoke(); }
  /// Has no effect; the castle battle calls it when it starts.
  static void StartGame() {}

  // ---- stored progress and preferences (read and written through the prefs store on every access) -------------
  /// "LEVEL", default 3: the battle level in a battle, the zone index on the map.
  static int Level();
  static void SetLevel(int value);
  static int PlayerColor();
  static void SetPlayerColor(int value);
  static bool PlayerColorSet();
  static void SetPlayerColorSet(bool value);
  /// Default true.
  static bool FirstLaunch();
  static void SetFirstLaunch(bool value);
  static bool FirstMissionPressed();
  static void SetFirstMissionPressed(bool value);
  static bool TutorialFinished();
  static void SetTutorialFinished(bool value);
  static bool EasyModePrefs();
  static void SetEasyModePrefs(bool value);
  static bool EasyModeSet();
  static void SetEasyModeSet(bool value);
  static bool AddedFeatures();
  static void SetAddedFeatures(bool value);
  /// The flag under "TAB_SHOWN" followed by `index` in decimal (TAB_SHOWN5).
  static bool IsTabSquareShown(int index);
  static void SetTabSquareShown(int index);
};

}  // namespace tv
