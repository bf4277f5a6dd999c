#pragma once
// GameManagerMultiplayer: on each player object of the two-player battle. It marks the side its player stands for
// (castle pieces and flags), shows both castles' strength, holds the battle still while the players are not two,
// fades the connection panel out when the second arrives and ends the battle: the host finds the fall of a castle
// and tells both devices once; each shows its own result, then freezes; the host stops hosting. An opponent who
// leaves mid-battle ends it at once for the survivor ("OPPONENT LEFT"). Only the local player's copy works each
// frame.
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"

namespace tv {

class CharacterManagerMultiplayer;
class Text;

class GameManagerMultiplayer : public NetComponent {
 public:
  // ---- template settings -----------------------------------------------------------------------------------------
  /// Opacity change a second of the connection panel's fade-out and the result panel's fade-in.
  float fadespeed = 1.f;
  /// The player's own view (the child "Camera"), made active for the local player.
  Handle<GameObject> cam;

  // ---- set by the code -------------------------------------------------------------------------------------------
  Handle<GameObject> leftCastleStrengthText, rightCastleStrengthText;
  Handle<GameObject> leftCastleStrengthBar, rightCastleStrengthBar;
  /// The totals that stand for a full bar: each side's own total when first above 0 (until then a full bar).
  float player1CastleStrengthStart = 0.f, player2CastleStrengthStart = 0.f;
  float player1CastleStrength = 0.f, player2CastleStrength = 0.f;
  static inline Handle<GameObject> connectionPanel;
  bool fading = false;
  float alpha = 1.f;
  /// The result is shown (read by the touch controls).
  static inline bool battleEnded = false;
  Handle<GameObject> battleResultPanel, battleResultTitle;
  Handle<GameObject> battleResultDuration, battleResultKilledEnemies, battleResultKilledAllies;
  float battleDuration = 0.f;

  /// 1 for the hosting device's player, 2 for the joining device's: its connection slot + 1.
  int side() const;
  /// The number of player objects on this device (player objects are always active).
  static int PlayerCount();
  /// This device's own player object's manager, or null.
  static GameManagerMultiplayer* Local();

  void GetCastleStrength();
  /// Sent by the host's copy of player 1's object; hands its values to the local player's endBattle.
  void RpcEndBattle(float player1Castle, float player2Castle, float duration, int player1kills, int player2kills);
  void endBattle(float player1Castle, float player2Castle, float duration, int player1kills, int player2kills);
  /// The survivor's end when the opponent left mid-battle.
  void endBattleOpponentLeft();
  /// The result panel's button: the connection menu again and the scene loaded anew by its build index.
  void backToMenu();

  /// The result panel's title texts.
  static constexpr const char* kDefeat = "DEFEAT";
  static constexpr const char* kVictory = "VICTORY";
  static constexpr const char* kOpponentLeft = "OPPONENT LEFT";

  void OnStartLocalPlayer() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void MarkSide(int side);
  void ShowStrength();
  void ShowResult(const std::string& title, const Color* colour, float duration, int player1kills, int player2kills);
  CharacterManagerMultiplayer* Characters() const;
  static void SetText(GameObject* go, const std::string& s);
  static void SetFill(GameObject* go, float fill, const Color& colour);

  bool endSent_ = false;     // host: the end call went out (it goes once)
  bool twoSeen_ = false;     // the battle has had both players
  bool frozen_ = false;
  bool local_ = false;       // this device's player object (it stays so once the session is over)
};

}  // namespace tv
