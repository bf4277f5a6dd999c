#pragma once
// BaseCharacter: what every fighting unit has (kind, lives, side, navigation agent, targets, health bar), the six
// operations its kinds override, damage and healing, and the two opponent finders all kinds use.
#include <glm/glm.hpp>

#include "model/GameModel.h"
#include "model/UnitTypes.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class NavMeshAgent;

class BaseCharacter : public Component {
 public:
  // ---- fields, in declaration order (template values unless noted) ----------------------------------------------
  /// The unit's kind; attackers' per-kind damage factors key on it.
  UnitTypes UnitType = UnitTypes::GoldMiner;
  /// Current health; the template's value is the start health.
  float lives = 100.f;
  /// A blast took `lives` below 1 (the ragdoll is then pushed by an explosion).
  bool _grenadeDeath = false;
  /// Full health. Infantry copies `lives` into it when it starts.
  float startLives = 100.f;
  /// Looked up on the unit's object when unset.
  Handle<NavMeshAgent> agent;
  /// Root of the health bar (hidden at start) and its bar object.
  Handle<GameObject> health;
  Handle<GameObject> healthbar;
  /// Shown while the player has selected the unit.
  Handle<GameObject> selectedObject;
  /// Side flags: enemy, allied army, or neither (the player's own). Only ever set to true, before the first frame.
  bool _isEnemy = false;
  bool _isAlly = false;
  /// The opponent being fought (a unit's transform, or the first-person player's).
  Handle<Transform> currentTarget;
  /// Tanks: the nearest opponent closer than 15, and the nearest farther than 15.
  Handle<Transform> currentTargetTankNear;
  Handle<Transform> currentTargetTankFar;
  /// Armoured (tanks and turrets set it when they start).
  bool IsTank = false;
  /// Blood effect cloned by CreateBloodFx.
  Prefab BloodPrefab;
  /// Distance to `currentTarget` when the nearest-opponent search last switched to it (stale while it stays).
  float _distOpponent = 0.f;
  /// Distance to the chosen cover when the cover search last switched to it.
  float _distCover = 0.f;
  /// `currentTarget` is the first-person player.
  bool _targetIsFpsPlayer = false;

  // ---- the six overridable operations, in slot order ------------------------------------------------------------
  /// After every Damage and GrenadeDamage.
  virtual void OnRecieveDamage() {}
  /// The component is disabled or its object destroyed.
  virtual void OnDisableBaseCharacter() {}
  /// Every frame.
  virtual void OnUpdate() {}
  /// The component is enabled.
  virtual void OnEnableBaseCharacter() {}
  /// A finder switched to a new opponent.
  virtual void SetNewOpponent(Transform* opponentTransform) {}
  /// Once, on the unit's first frame (side flags are final by then).
  virtual void OnStart() {}

  // ---- operations ------------------------------------------------------------------------------------------------
  bool IsEnemy() const { return _isEnemy; }
  bool IsAlly() const { return _isAlly; }
  /// Called by the creator right after cloning, before the unit's first frame.
  /// Marks the unit as the enemy's, its team colour included (its makers call it before its first frame).
  void SetIsEnemy();
  void SetIsAlly() { _isAlly = true; }

  /// Lowers `lives` by `amount` (no clamp, no death test: each kind tests its own threshold), then OnRecieveDamage.
  void Damage(float amount);
  /// As Damage, and marks a grenade death when `lives` ends below 1.
  void GrenadeDamage(float amount);
  /// Heals by a draw in [lives, startLives] plus 10, up to `startLives`, then redraws the bar.
  void RestoreHealth();
  /// Shows the bar with `lives` once the unit is hurt: red for enemies, cyan otherwise. The bar object is a flat
  /// fill (a quad) whose width follows lives / startLives.
  void UpdateHealthBar();
  /// Clones `BloodPrefab` 2 above the unit (an animation event of unit templates).
  void CreateBloodFx();

  /// Nearest-opponent search over OpponentList(): a target still within 2 is kept; ties keep the earlier entry;
  /// enemy units also take the first-person player when it is nearer than every unit.
  void findCurrentOpponent();
  /// Near (< 15) and far (> 15) search of the tank kinds; a range without a candidate keeps its old target.
  void findCurrentOpponentTank();

  /// Enemy units scan AllyAllUnits, every other unit EnemyAllUnits.
  const GameModel::ObjectList& OpponentList() const {
    return _isEnemy ? GameModel::AllyAllUnits : GameModel::EnemyAllUnits;
  }
  /// The health bar's value and colour as last drawn (the bar widget reads them).
  float healthBarValue() const { return _healthBarValue; }
  Color healthBarColor() const { return _healthBarColor; }

  /// A target farther than this stays only until a nearer one turns up.
  static constexpr float StickyTargetDistance = 2.f;
  /// Splits the tank search into near and far targets.
  static constexpr float TankNearFarDistance = 15.f;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool KeepsCurrentTarget(const glm::vec3& self) const;
  void TargetFpsPlayerIfNearer(const glm::vec3& self, float nearest);

  void DrawHealthBar();

  float _healthBarValue = 0.f;
  float _healthBarFullWidth = -1.f;  // the bar's template width, taken on first draw
  float _healthBarLeft = 0.f;
  Color _healthBarColor{0.f, 1.f, 1.f, 1.f};
};

}  // namespace tv
