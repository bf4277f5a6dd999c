#pragma once
// CharacterManagerMultiplayer: a player's command post in the two-player battle, on every player object. On the
// local player's copy: one button per unit type, gold that grows to a cap, deployment at the tapped point of the
// battlefield (optionally only on the player's own half), a bomb that charges and kills the enemy units around the
// tapped point, the selection mode with its drag rectangle, and kill labels. The server's copy of the joining
// player's object answers that player's requests, and checks them: it keeps that player's gold and bomb charge by
// the same rules and refuses what is unpaid, uncharged, off the battle ground or on the wrong half.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetIdentity.h"
#include "platform/ui/GUI.h"

namespace tv {

class Button;
class Image;
class Text;

/// One row of the unit list.
struct troop {
  Prefab deployableTroops;      ///< the networked unit template
  int troopCosts = 0;           ///< price in gold
  std::string buttonImage;      ///< picture of its button
  Handle<Button> button;        ///< made at start
  static void ReflectFields(StructFields<troop>& f);
};

class CharacterManagerMultiplayer : public NetComponent, public IOnGUIHandler {
 public:
  // ---- template settings -----------------------------------------------------------------------------------------
  std::vector<troop> troops;
  Prefab button;
  bool highlightSelectedButton = false;
  Color buttonHighlight{1.f, 1.f, 0.f, 1.f};
  GUIStyle rectangleStyle;
  std::string cursorTexture, cursorTexture1;
  Prefab newUnitEffect;
  /// Bomb charge a second (1 = full).
  float bombLoadingSpeed = 0.1f;
  /// Spot angle of the range light, degrees; the kill radius is half of it.
  float BombRange = 20.f;
  Prefab bombExplosion;
  Prefab killLabel;
  bool ownHalfOnly = true;
  float maxGold = 100.f;
  float addGoldTime = 1.f;
  int addGold = 1;
  float gold = 0.f;

  // ---- set by the code -------------------------------------------------------------------------------------------
  int selectedUnit = 0;
  static inline bool selectionMode = false;
  static inline Handle<GameObject> target;
  bool host = false;
  int player1kills = 0, player2kills = 0;
  float bombProgress = 0.f;
  bool isPlacingBomb = false;
  glm::vec2 mouseDownPos{0.f}, mouseLastPos{0.f};
  bool visible = false, isDown = false;
  std::vector<Handle<GameObject>> allies;
  Handle<GameObject> killList;
  Handle<GameObject> selectButton, characterList, goldWarning, bombLoadingBar, bombButton, bombRange;
  Handle<GameObject> deployWarning1, deployWarning2;
  Handle<Image> goldBar;
  Handle<Text> goldText;

  // ---- operations ------------------------------------------------------------------------------------------------
  void selectUnit(int unit);
  void selectCharacters();
  void placeBomb();
  void AddGold();
  void enemyUnitKilled(std::string tag, std::string unitType);
  void enemyKilled(std::string unitType);

  // ---- messages --------------------------------------------------------------------------------------------------
  void CmdSpawnUnit(glm::vec3 position, int unit);
  void CmdSpawnExplosion(glm::vec3 position);
  void CmdEnemyUnitKilled(std::string tag, std::string unitType);
  void RpcAddTags(GameObject* newTroop, std::string tag, std::string attackTag, std::string attackCastleTag, glm::vec4 color);
  void RpcEnemyUnitKilled(std::string tag, std::string unitType);

  /// The side of this player object (1 host, 2 joiner).
  int side() const;
  /// The deployment rules but the gold: the battle ground, and the own half when `ownHalfOnly`.
  bool CanDeployAt(const glm::vec3& point) const;
  /// Both players are present (the battle runs).
  static bool TwoPlayers();

  Routine GoldWarning();
  Routine deployWrongSideWarning(int half);

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  void BuildButtons();
  void LocalFrame();
  void ServerCopyFrame();
  void Deploy(const glm::vec3& point);
  void Bomb(const glm::vec3& point);
  /// Server: spawns row `unit` at `point` for `ownerSlot` with `side`'s tags.
  void ServerSpawn(const glm::vec3& point, int unit, int ownerSlot, int side);
  /// Server: the explosion and every unit of the other side within half the range.
  void ServerExplode(const glm::vec3& point, int side);
  void SetPointer(const std::string& image);
  std::string OwnUnitTag() const;

  /// Logs why a request of the joining device was refused.
  void Refused(const std::string& why);

  bool local_ = false;  // this device's player object
  float lastRefusal_ = -1.f;
};

}  // namespace tv
