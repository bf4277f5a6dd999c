#pragma once
// CharacterManager: the battle scene's unit shop. In the formation battle it places the selected unit on a tapped
// deployment point and takes its price; in the castle battle it takes orders, pays each at once and trains the
// ordered units one after the other, bringing each out at the player's castle gate after its build time.
#include <string>
#include <vector>

#include "model/Troop.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldCodec.h"

namespace tv {

class buttonStats;

class CharacterManager : public Component {
 public:
  /// Raised when the selection may have changed (the unit buttons redraw on it).
  using SelectAction = Event<>;
  /// A build step: called every frame while current.
  using BuildStep = void (CharacterManager::*)();

  /// The manager of the current battle scene (set when it starts).
  static inline Handle<CharacterManager> Instance;
  /// The castle battle's unit-selection mode is on.
  static inline bool selectionMode = false;
  /// The click-target marker selected units show where they are sent; hidden when the selection mode ends.
  static inline Handle<GameObject> target;

  // ---- scene settings --------------------------------------------------------------------------------------------
  /// Cloned, with no rotation, where a new unit is put.
  Prefab newUnitEffect;
  /// Pointer images outside and inside the unit-selection mode (asset paths; hot spot at the top-left corner).
  std::string cursorTexture;
  std::string cursorTexture1;
  /// The castle buttons mark the selected one with an outline of this colour.
  bool highlightSelectedButton = false;
  Color buttonHighlight{1.f, 1.f, 0.f, 1.f};
  /// The castle battle's unit button.
  Prefab button;
  /// The player's unit kinds; an entry's position is its unit index.
  std::vector<Troop> troops;
  /// Units whose selection is cleared when the selection mode ends.
  std::vector<Handle<GameObject>> knights;

  // ---- run time --------------------------------------------------------------------------------------------------
  /// Unit indices ordered and not yet built, oldest first; the head is in training.
  std::vector<int> buildQueue;
  /// One progress bar per castle button, in button order.
  std::vector<Handle<GameObject>> characterBuildSliders;
  /// One queue marker and count per castle button, in button order.
  std::vector<Handle<buttonStats>> characterButtonStatsList;
  Handle<GameObject> goldWarning;
  Handle<GameObject> addedGoldText;
  Handle<GameObject> characterList;
  /// Parent of trained units ("Characters", made when the manager is created).
  Handle<GameObject> characterParent;
  Handle<GameObject> selectButton;
  SelectAction UnitSelectAction;
  /// The last amount passed to AddGold.
  int amountAdded = 0;
  /// The text the added-gold notice shows last ("+25"), also given to the object's Text label when it has one.
  std::string addedGoldNotice;

  // ---- operations ------------------------------------------------------------------------------------------------
  /// A unit button was pressed: select that index and tell the buttons.
  void OnSelectUnit(int index);
  int SelectedUnit() const { return selectedUnit; }
  /// The price of entry `index`; 0 (logged) for an index outside the troop list.
  int GetUnitPrice(int index) const;
  /// Formation placement on the deployment point `point`: checks the price (short: the gold warning for 2 s),
  /// creates and registers the unit, takes its price and uses the point up. Nothing once the castle battle is lost.
  void SpawnCharacter(Transform* point);
  /// As SpawnCharacter, with the point named by its scene path (scripts and bindings).
  void SpawnCharacterAtPoint(std::string pointPath);
  /// Adds gold; with `showNotification`, "+amount" shows for 0.7 s.
  void AddGold(int amount, bool showNotification);
  /// Toggles the castle battle's unit-selection mode.
  void selectCharacters();
  void OnUnitSelectInvoke();
  /// A castle button was pressed: select and order that unit.
  void selectUnit(int unit);
  /// Pays the selected entry's price and queues `characterIndex`; short of gold, the warning shows instead.
  void AddCharacterToBuildQueue(int characterIndex);
  /// Training progress of the unit in training, 0 to 1.
  float CurrentBuildProgress() const;
  /// Brings out the trained unit `selectedUnit` at the castle gate (nothing once the castle battle is lost).
  void SpawnCharacter();
  /// Makes the castle battle's buttons, one per unit kind the location offers (the first N of the troop list).
  void addCharacterButtons();
  /// Each castle button's queue marker shows while its kind is queued, with the number queued.
  void RedrawQueueMarkers();
  /// Each castle button is white while its kind is affordable or queued, grey otherwise.
  void RedrawGreyState();
  /// How many castle buttons there are: the location's unit kinds, at most the troop list (0 without a location).
  int CastleButtonCount() const;

  /// Colour of a castle button the player cannot afford.
  static inline const Color Grey{0.7f, 0.7f, 0.7f, 1.f};

  // ---- build steps -----------------------------------------------------------------------------------------------
  void ActionNoBuild() {}
  void ActionBuildCharacter();
  BuildStep buildStep() const { return _characterBuildAction; }
  float buildTimeRemaining() const { return _currentCharacterBuildTimeRemaining; }

  /// How long the gold warning shows, s (game clock).
  static constexpr float GoldWarningSeconds = 2.f;
  /// How long the added-gold notice shows, s (game clock).
  static constexpr float AddedGoldSeconds = 0.7f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Routine ShowGoldWarning();
  Routine ShowAddedGold(int amount);
  void StartGoldWarning();
  void StartNextBuild();
  const Troop* TroopAt(int index, const char* where) const;
  Transform* GatePosition() const;
  /// Switches the outline of every castle button off, then that of `index` on.
  void HighlightButton(int index);
  /// The trained unit's ready sound, by unit index.
  static void PlayReadySound(int unitIndex);

  int selectedUnit = 0;
  BuildStep _characterBuildAction = &CharacterManager::ActionNoBuild;
  float _currentCharacterBuildTimeRemaining = 0.f;
  float _currentCharacterBuildTimeMax = 0.f;
  int _currentCharacterBuildIndex = 0;
};

}  // namespace tv
