#pragma once
// The battles' part of the headless runner's final line: which battle ran last, the outcome, the live troops of each
// side and a hash of the end state. The state is taken at the end of the frame in which the battle was decided (the
// scene is reloaded a few seconds later), or at the end of the run when no side won.

#include <cstdint>
#include <string>

namespace tv {

class Component;

struct BattleRunReport {
  enum class Result { None, Victory, Defeat };
  enum class Battle { None, Formation, Castle };
  struct Snapshot {
    Result result = Result::None;
    int player = 0;       ///< live entries of PlayerTroops
    int enemy = 0;        ///< live entries of EnemyTroops
    uint64_t hash = 0;    ///< every live unit's kind, side, lives and position, the gold and the stored level
    long sounds = 0;      ///< sound clips started since the battle button (0 before it)
    int half = 0;         ///< live player troops on the player's half of the field
    int wrecks = 0;       ///< tank wrecks standing on the field
    long balls = 0;       ///< energy balls fired in the run
    long bombs = 0;       ///< walking bombs gone off in the run
  };

  /// Listens for the outcome events while `scene` lives (the placement manager, when it starts): a new battle.
  static void Watch(const Component* scene);
  /// A battle of `kind` starts. A castle battle forgets the outcome of any battle before it.
  static void StartBattle(Battle kind);
  /// The castle battle was decided in this frame (it raises no outcome events).
  static void Decide(Result result);
  /// The kind of the last battle started.
  static Battle LastBattle();
  /// Takes the snapshot and logs "Battle over: ..." when the watched battle was decided during this frame (the
  /// placement manager's LateUpdate); every battle of a run is counted.
  static void AtFrameEnd();
  /// The state now.
  static Snapshot Take(Result result);
  /// The decided battle's snapshot, or the state now when none was decided.
  static Snapshot Current();
  struct Half {
    int onOwnHalf = 0;  ///< live player troops on the player's half of the field
    int live = 0;       ///< live player troops
  };
  /// The player's troops now, and how many of them stand on the player's half.
  static Half PlayerHalf();
  /// Forgets a decided battle (tests).
  static void Reset();
  static const char* Name(Result r);
};

}  // namespace tv
