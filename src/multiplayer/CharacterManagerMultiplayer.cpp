/*
 * Runs one player's part in the two-player battle: gold, bomb charge, deployment, drag selection
 * and kill notices. On the local player's copy, Update calls LocalFrame, which turns taps into
 * Deploy or Bomb; these act directly when host is set and otherwise send a command. The server's
 * copy of the joining player keeps gold and bomb charge of its own, and the Cmd methods test each
 * request against them before ServerSpawn or ServerExplode carries it out. Unit tags and kill
 * counts then reach the devices through RPCs. Gold and charge grow only while the player count is
 * two.
 */
#include "multiplayer/CharacterManagerMultiplayer.h"

#include <algorithm>
#include <cctype>

#include "multiplayer/CharacterMultiplayer.h"
#include "multiplayer/GameManagerMultiplayer.h"
#include "multiplayer/MobileMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tv {

// The row's button handle is not registered here because BuildButtons fills it at run time.
void troop::ReflectFields(StructFields<troop>& f) {
  f.Field("deployableTroops", &troop::deployableTroops);
  f.Field("troopCosts", &troop::troopCosts);
  f.Field("buttonImage", &troop::buttonImage);
}

// Strings elsewhere in the code refer to these names: Start passes "AddGold" to InvokeRepeating,
// and CallCommand and CallRpc name the Cmd and Rpc methods. A renamed entry has to be changed in
// both places.
TV_COMPONENT(CharacterManagerMultiplayer, NetComponent) {
  t.Field("troops", &CharacterManagerMultiplayer::troops);
  t.Field("button", &CharacterManagerMultiplayer::button);
  t.Field("highlightSelectedButton", &CharacterManagerMultiplayer::highlightSelectedButton);
  t.Field("buttonHighlight", &CharacterManagerMultiplayer::buttonHighlight);
  t.Field("rectangleStyle", &CharacterManagerMultiplayer::rectangleStyle);
  t.Field("cursorTexture", &CharacterManagerMultiplayer::cursorTexture);
  t.Field("cursorTexture1", &CharacterManagerMultiplayer::cursorTexture1);
  t.Field("newUnitEffect", &CharacterManagerMultiplayer::newUnitEffect);
  t.Field("bombLoadingSpeed", &CharacterManagerMultiplayer::bombLoadingSpeed);
  t.Field("BombRange", &CharacterManagerMultiplayer::BombRange);
  t.Field("bombExplosion", &CharacterManagerMultiplayer::bombExplosion);
  t.Field("killLabel", &CharacterManagerMultiplayer::killLabel);
  t.Field("ownHalfOnly", &CharacterManagerMultiplayer::ownHalfOnly);
  t.Field("maxGold", &CharacterManagerMultiplayer::maxGold);
  t.Field("addGoldTime", &CharacterManagerMultiplayer::addGoldTime);
  t.Field("addGold", &CharacterManagerMultiplayer::addGold);
  t.Field("gold", &CharacterManagerMultiplayer::gold);
  t.Method("selectUnit", &CharacterManagerMultiplayer::selectUnit);
  t.Method("selectCharacters", &CharacterManagerMultiplayer::selectCharacters);
  t.Method("placeBomb", &CharacterManagerMultiplayer::placeBomb);
  t.Method("AddGold", &CharacterManagerMultiplayer::AddGold);
  t.Method("enemyKilled", &CharacterManagerMultiplayer::enemyKilled);
  tv::NetMembers n(t);
  n.Command("CmdSpawnUnit", &CharacterManagerMultiplayer::CmdSpawnUnit);
  n.Command("CmdSpawnExplosion", &CharacterManagerMultiplayer::CmdSpawnExplosion);
  n.Command("CmdEnemyUnitKilled", &CharacterManagerMultiplayer::CmdEnemyUnitKilled);
  n.Rpc("RpcAddTags", &CharacterManagerMultiplayer::RpcAddTags);
  n.Rpc("RpcEnemyUnitKilled", &CharacterManagerMultiplayer::RpcEnemyUnitKilled);
}

namespace {
constexpr Color kWhite{1.f};
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1.f};
constexpr Color kCharged{0.f, 1.f, 1.f, 1.f};
constexpr float kGoldWarningSeconds = 2.f;
constexpr float kSideWarningSeconds = 1.f;
constexpr float kRangeLightHeight = 75.f;
constexpr float kButtonGap = 10.f;
constexpr const char* kMobile = "Mobile multiplayer";
constexpr const char* kLog = "CharacterManagerMultiplayer: ";

GameObject* Find(const char* name) { return TwoPlayerRules::FindObject(name); }
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
MobileMultiplayer* Mobile() {
  GameObject* m = Find(kMobile);
  return m ? m->GetComponent<MobileMultiplayer>() : nullptr;
}

/// A unit template's CharacterMultiplayer value (on its root or a child), for the button text.
float TemplateValue(const Prefab& p, const char* field, float fallback) {
  if (!p) return fallback;
  float out = fallback;
  // Searches depth first, a node's own components before its children, and stops at the first
  // CharacterMultiplayer. If that component does not store the field as a number, the search still
  // ends and the fallback is returned.
  std::function<bool(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (auto cs = node.find("components"); cs != node.end() && cs->is_array())
      for (const auto& c : *cs)
        if (c.is_object() && c.value("type", "") == "CharacterMultiplayer") {
          if (auto v = c.find(field); v != c.end() && v->is_number()) out = v->get<float>();
          return true;
        }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
      for (const auto& c : *ch)
        if (c.is_object() && walk(c)) return true;
    return false;
  };
  walk(p.tmpl->json);
  return out;
}
}  // namespace

void CharacterManagerMultiplayer::Refused(const std::string& why) {
  // At most a line a second: a flood of forged requests must not flood the log.
  const float now = Time::unscaledTime();
  // A negative lastRefusal_ never suppresses a line, so it can stand for "nothing refused yet"
  // even during the first second of the run.
  if (now - lastRefusal_ < 1.f && lastRefusal_ >= 0.f) return;
  lastRefusal_ = now;
  Debug::LogWarning(std::string(kLog) + why);
}

// Owner slot 0, a negative slot and a missing identity all count as side 1; slot 1 and above is
// side 2.
int CharacterManagerMultiplayer::side() const {
  const NetIdentity* id = identity();
  return id && id->ownerSlot() >= 1 ? 2 : 1;
}

bool CharacterManagerMultiplayer::TwoPlayers() { return GameManagerMultiplayer::PlayerCount() == 2; }

std::string CharacterManagerMultiplayer::OwnUnitTag() const { return std::string(TwoPlayerRules::UnitTag(host ? 1 : 2)); }

// WrongHalf compares the point with the x of this player's own object and gives 0 when the half is
// allowed. With ownHalfOnly off, only the battle ground test remains.
bool CharacterManagerMultiplayer::CanDeployAt(const glm::vec3& point) const {
  if (!TwoPlayerRules::OnBattleGround(point)) return false;
  return !ownHalfOnly || TwoPlayerRules::WrongHalf(transform()->position().x, point.x) == 0;
}

// ---- start ----------------------------------------------------------------------------------------------------

void CharacterManagerMultiplayer::Start() {
  // Looked up before the early return below, so that copies which are not the local player's have
  // it too: a kill notice can arrive on either manager, and enemyKilled shows nothing without the
  // list.
  killList = Find("Kills list");
  local_ = isLocalPlayer();
  if (!local_) {
    // The server keeps the joining player's gold by the same rule, to charge its requests.
    if (isServer()) InvokeRepeating("AddGold", 1.f, addGoldTime);
    return;
  }
  selectButton = Find("Character selection button");
  target = Find("target");
  Show(target.get(), false);
  SetPointer(cursorTexture);
  characterList = Find("Character buttons");
  BuildButtons();
  goldWarning = Find("gold warning");
  Show(goldWarning.get(), false);
  // Uses the same delay and interval as the server's copy above, so the gold shown here and the
  // gold the server charges grow at the same pace.
  InvokeRepeating("AddGold", 1.f, addGoldTime);
  bombLoadingBar = Find("Loading bar");
  bombButton = Find("Bomb button");
  bombRange = Find("Bomb range");
  Show(bombRange.get(), false);
  isPlacingBomb = false;
  if (GameObject* g = Find("Gold bar")) goldBar = g->GetComponent<Image>();
  if (GameObject* g = Find("Gold text")) goldText = g->GetComponent<Text>();
  deployWarning1 = Find("Unit deploy warning 1");
  deployWarning2 = Find("Unit deploy warning 2");
  Show(deployWarning1.get(), false);
  Show(deployWarning2.get(), false);
  if (GameObject* b = bombButton.get())
    if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener([this] { placeBomb(); }, this);
  if (GameObject* b = selectButton.get())
    if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener([this] { selectCharacters(); }, this);
}

void CharacterManagerMultiplayer::BuildButtons() {
  GameObject* list = characterList.get();
  if (!list || !button) return;
  // Each button is shifted by its index: with a width of 100 and the gap of 10, button 2 stands
  // 220 to the right of the template's place. A button that fails to instantiate leaves its slot
  // empty and does not move the later ones.
  for (size_t i = 0; i < troops.size(); ++i) {
    troop& row = troops[i];
    GameObject* b = Instantiate(button, list->transform());
    if (!b) continue;
    // Side by side from the template's place.
    if (auto* r = b->GetComponent<RectTransform>()) r->anchoredPosition.x += static_cast<float>(i) * (r->sizeDelta.x + kButtonGap);
    if (auto* outline = b->GetComponent<Outline>()) {
      outline->effectColor = buttonHighlight;
      outline->SetEnabled(i == 0 && highlightSelectedButton);
    }
    if (auto* image = b->GetComponent<Image>(); image && !row.buttonImage.empty()) image->sprite = row.buttonImage;
    // The object's name carries the troop index, and the click handler below reads it back. Giving
    // the button another name would break the selection, since a name that does not parse is
    // ignored.
    b->SetName(std::to_string(i));
    auto* click = b->GetComponent<Button>();
    if (click) {
      // The handler keeps a handle instead of the raw pointer, so it can test whether the button
      // still exists before reading its name.
      Handle<GameObject> self = b;
      click->onClick.AddListener([this, self] {
        int index = -1;
        if (self && TwoPlayerRules::ParseDecimal(self->name(), index)) selectUnit(index);
      }, this);
    }
    // Damage and lives are read from the template's JSON, so no unit has to be created to label
    // its button. A value missing there shows as 0.
    if (auto* text = b->GetComponentInChildren<Text>())
      text->text = "Price: " + std::to_string(row.troopCosts) + "\n Damage: " +
                   TwoPlayerRules::Shortest(TemplateValue(row.deployableTroops, "damage", 0.f)) + "\n Lives: " +
                   TwoPlayerRules::Shortest(TemplateValue(row.deployableTroops, "lives", 0.f));
    // Null when the button prefab has no Button component, so users of row.button test it first.
    row.button = click;
  }
}

// ---- operations -----------------------------------------------------------------------------------------------

void CharacterManagerMultiplayer::selectUnit(int unit) {
  // An index outside the list leaves the earlier selection and its outline untouched.
  if (unit < 0 || unit >= static_cast<int>(troops.size())) {
    Debug::LogWarning(std::string(kLog) + "selectUnit: unit " + std::to_string(unit) + " is outside the troop list");
    return;
  }
  // All outlines are cleared before the chosen one is lit, so no more than one troop button stays
  // highlighted.
  if (highlightSelectedButton) {
    for (troop& row : troops)
      if (Button* b = row.button.get())
        if (auto* o = b->GetComponent<Outline>()) o->SetEnabled(false);
    if (Button* b = troops[unit].button.get())
      if (auto* o = b->GetComponent<Outline>()) o->SetEnabled(true);
  }
  selectedUnit = unit;
}

// Only arms the bomb. It falls at a later tap handled by LocalFrame, and the charge is spent
// there.
void CharacterManagerMultiplayer::placeBomb() {
  if (local_) isPlacingBomb = true;
}

void CharacterManagerMultiplayer::AddGold() {
  if (!(local_ || isServer()) || !TwoPlayers()) return;
  // The last step is cut to the ceiling: with 95 gold, a step of 10 and a maximum of 100, the
  // result is 100. Gold already at or above maxGold is left alone.
  if (maxGold > gold) gold = std::min(gold + static_cast<float>(addGold), maxGold);
}

void CharacterManagerMultiplayer::SetPointer(const std::string& image) { Cursor::SetCursor(image, glm::ivec2(0)); }

// Switches drag selection on or off. Switching it on ends deploy mode and disables the camera
// flag; switching it off also deselects this player's units, hides the target marker and enables
// the camera flag again.
void CharacterManagerMultiplayer::selectCharacters() {
  selectionMode = !selectionMode;
  MobileMultiplayer* mobile = Mobile();
  Image* image = selectButton ? selectButton->GetComponent<Image>() : nullptr;
  if (selectionMode) {
    if (image) image->color = TwoPlayerRules::kRed;
    SetPointer(cursorTexture1);
    if (mobile) {
      if (MobileMultiplayer::deployMode) mobile->toggleDeployMode();
      MobileMultiplayer::camEnabled = false;
    }
    return;
  }
  if (image) image->color = kWhite;
  SetPointer(cursorTexture);
  for (GameObject* go : GameObject::FindGameObjectsWithTag(OwnUnitTag()))
    if (auto* u = go->GetComponent<CharacterMultiplayer>()) u->selected = false;
  Show(target.get(), false);
  if (mobile) MobileMultiplayer::camEnabled = true;
}

Routine CharacterManagerMultiplayer::GoldWarning() {
  Handle<GameObject> w = goldWarning;
  // A warning that is already showing is left to its running coroutine, so repeated taps neither
  // restart nor shorten it.
  if (!w || w->activeSelf()) co_return;
  w->SetActive(true);
  co_await WaitForSeconds{kGoldWarningSeconds};
  // The handle is tested again because the object may have been destroyed during the wait.
  if (w) w->SetActive(false);
}

Routine CharacterManagerMultiplayer::deployWrongSideWarning(int half) {
  // The argument is the half reported by WrongHalf; a value other than 1 or 2 gives an empty
  // handle and shows nothing.
  Handle<GameObject> w = half == 2 ? deployWarning2 : half == 1 ? deployWarning1 : Handle<GameObject>();
  if (!w) co_return;
  w->SetActive(true);
  co_await WaitForSeconds{kSideWarningSeconds};
  if (w) w->SetActive(false);
}

// ---- every frame ----------------------------------------------------------------------------------------------

void CharacterManagerMultiplayer::Update() {
  // Until both players are present the whole local frame is skipped too, including taps, the gold
  // display and the selection key.
  if (!TwoPlayers()) return;
  if (local_) {
    LocalFrame();
  } else if (isServer() && bombProgress < 1.f) {
    // The server charges the joining player's bomb at the same rate as that player's own screen
    // does. CmdSpawnExplosion relies on this value and not on what the client reports.
    bombProgress = std::min(1.f, bombProgress + Time::deltaTime() * bombLoadingSpeed);  // the server's ledger
  }
}

void CharacterManagerMultiplayer::LocalFrame() {
  // 1. Bomb charge.
  Image* bar = bombLoadingBar ? bombLoadingBar->GetComponent<Image>() : nullptr;
  Button* bombB = bombButton ? bombButton->GetComponent<Button>() : nullptr;
  // The charge runs from 0 to 1, so a speed of 0.1 takes ten seconds. The frame that crosses 1
  // still counts as loading; the next one pins the value to 1 and enables the button.
  if (bombProgress < 1.f) {
    bombProgress += Time::deltaTime() * bombLoadingSpeed;
    if (bar) bar->color = TwoPlayerRules::kRed;
    if (bombB) bombB->interactable = false;
  } else {
    bombProgress = 1.f;
    if (bar) bar->color = kCharged;
    if (bombB) bombB->interactable = true;
  }
  if (bar) bar->fillAmount = std::clamp(bombProgress, 0.f, 1.f);

  // 2. The pointer's ray.
  RaycastHit hit;
  Camera* camera = Camera::main();
  const glm::vec2 pointer = Input::mousePosition();
  const bool hitSomething =
      camera && Physics::Raycast(camera->ScreenPointToRay(glm::vec3(pointer, 0.f)), hit, INFINITY, Physics::AllLayers);
  const bool overUi = EventSystem::IsPointerOverGameObject();
  // The ray tests all layers and reports the nearest hit, so a tap on a unit standing on the
  // ground is not a ground tap and deploys nothing.
  const bool onGround = hitSomething && hit.collider && hit.collider->gameObject()->CompareTag(TwoPlayerRules::kBattleGround);

  // 3. A tap.
  if (hitSomething && Input::GetMouseButtonDown(0)) {
    // An index outside the troop list costs 0, which keeps the gold warning from appearing for it.
    const int cost = selectedUnit >= 0 && selectedUnit < static_cast<int>(troops.size()) ? troops[selectedUnit].troopCosts : 0;
    if (gold < static_cast<float>(cost) && !overUi) StartCoroutine(GoldWarning());
    MobileMultiplayer* mobile = Mobile();
    // Holds every deployment condition except the half. Keeping that one apart lets a tap that is
    // otherwise valid show the wrong-side warning instead of being ignored. Without a mobile
    // controller in the scene, deploy mode is not required.
    const bool allButSide = onGround && !selectionMode && !isPlacingBomb && !overUi && gold >= static_cast<float>(cost) &&
                            (!mobile || MobileMultiplayer::deployMode) && selectedUnit < static_cast<int>(troops.size());
    const int wrong = TwoPlayerRules::WrongHalf(transform()->position().x, hit.point.x);
    if (allButSide && (!ownHalfOnly || wrong == 0)) {
      Deploy(hit.point);
      // This charges the local copy only. For a joining player the server takes the cost from its
      // own copy in CmdSpawnUnit; for the host this is the one place where the cost is taken.
      gold -= static_cast<float>(cost);
    } else if (allButSide && ownHalfOnly && wrong > 0) {
      StartCoroutine(deployWrongSideWarning(wrong));
    }
    // Deployment requires that no bomb is being placed, so one tap cannot do both. Unlike a unit,
    // the bomb accepts any point the ray hits, on either half.
    if (isPlacingBomb && !overUi) {
      Bomb(hit.point);
      isPlacingBomb = false;
      bombProgress = 0.f;
      Show(bombRange.get(), false);
    } else if (onGround && isPlacingBomb && overUi) {
      // A tap on the interface with the ground behind it cancels the aiming and keeps the charge.
      isPlacingBomb = false;
      Show(bombRange.get(), false);
    }
  }

  // 4. The range light.
  if (hitSomething && isPlacingBomb && !overUi)
    if (GameObject* light = bombRange.get()) {
      // The light follows the pointer from a fixed height. It is placed after the tap step, so a
      // bomb dropped in this frame has already cleared isPlacingBomb and the light stays hidden.
      light->transform()->SetPosition(glm::vec3(hit.point.x, kRangeLightHeight, hit.point.z));
      if (auto* l = light->GetComponent<Light>()) l->spotAngle = BombRange;
      light->SetActive(true);
    }

  // 5. Drag selection.
  MobileMultiplayer* mobile = Mobile();
  // The corner is stored once at the press, while the opposite corner follows the pointer in the
  // block below.
  if (Input::GetMouseButtonDown(0) && selectionMode && !isPlacingBomb && (!mobile || !MobileMultiplayer::selectionModeMove)) {
    mouseDownPos = pointer;
    visible = isDown = true;
  }
  if (isDown) {
    mouseLastPos = pointer;
    // Testing the held state as well as the release event ends the drag even if the release frame
    // was not seen, for example while Update was returning early.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) visible = isDown = false;
  }

  // 6 to 8. Own units, clearing and the selection key.
  allies.clear();
  // Rebuilt each frame from the tags, so units spawned, tagged or destroyed since the last frame
  // are accounted for. OnGUI tests this list against the selection box.
  for (GameObject* go : GameObject::FindGameObjectsWithTag(OwnUnitTag())) allies.push_back(go);
  if (Input::GetKey(KeyCode::X))
    for (auto& a : allies)
      if (auto* u = a ? a->GetComponent<CharacterMultiplayer>() : nullptr) u->selected = false;
  if (Input::GetKeyDown(KeyCode::Space)) selectCharacters();

  // 9 and 10. Gold, as stored.
  if (Image* g = goldBar.get()) g->fillAmount = maxGold > 0.f ? std::clamp(gold / maxGold, 0.f, 1.f) : 0.f;
  if (Text* t = goldText.get()) t->text = TwoPlayerRules::Shortest(gold);
  // The tint only shows what the gold can pay for. A grey button can still be selected, and the
  // price is checked at the tap.
  for (troop& row : troops)
    if (Button* b = row.button.get())
      if (auto* image = b->GetComponent<Image>()) image->color = gold >= static_cast<float>(row.troopCosts) ? kWhite : kGrey;
}

void CharacterManagerMultiplayer::OnGUI() {
  if (!local_ || !visible) return;
  const float h = static_cast<float>(Screen::height());
  // Pointer y counts up from the bottom of the screen, GUI y down from the top, so the larger
  // pointer y becomes the top edge. On a screen 600 high, a drag from (100, 500) to (300, 200)
  // gives x 100, y 100, width 200 and height 300. Taking the minimum and maximum lets the drag run
  // in any direction.
  const Rect rect(std::min(mouseDownPos.x, mouseLastPos.x), h - std::max(mouseDownPos.y, mouseLastPos.y),
                  std::abs(mouseDownPos.x - mouseLastPos.x), std::abs(mouseDownPos.y - mouseLastPos.y));
  GUI::Box(rect, "", rectangleStyle);
  Camera* camera = Camera::main();
  if (!camera) return;
  for (auto& a : allies) {
    GameObject* go = a.get();
    auto* u = go ? go->GetComponent<CharacterMultiplayer>() : nullptr;
    if (!u) continue;
    const glm::vec3 s = camera->WorldToScreenPoint(go->transform()->position());
    const glm::vec2 p(s.x, h - s.y);
    // A positive z keeps out units behind the camera, whose projected point could still fall
    // inside the box. The test only adds to the selection: a unit the box has left again stays
    // selected until it is cleared elsewhere.
    if (s.z > 0.f && p.x >= rect.x && p.x <= rect.x + rect.width && p.y >= rect.y && p.y <= rect.y + rect.height) u->selected = true;
  }
}

// ---- deployment and bomb ----------------------------------------------------------------------------------------

void CharacterManagerMultiplayer::Deploy(const glm::vec3& point) {
  // The host spawns at once as side 1. A joining player sends only the point and the troop index;
  // the server works out owner, side and price by itself.
  if (host) ServerSpawn(point, selectedUnit, identity()->ownerSlot(), 1);
  else CallCommand("CmdSpawnUnit", point, selectedUnit);
}

void CharacterManagerMultiplayer::Bomb(const glm::vec3& point) {
  if (host) ServerExplode(point, 1);
  else CallCommand("CmdSpawnExplosion", point);
}

// The index is used unchecked and nothing is charged here, so callers must have tested the range
// and the gold first. The side is 1 or 2, and the other one becomes the enemy.
void CharacterManagerMultiplayer::ServerSpawn(const glm::vec3& point, int unit, int ownerSlot, int s) {
  NetSession* session = identity() ? identity()->session() : nullptr;
  const troop& row = troops[unit];
  if (!session || !row.deployableTroops) return;
  // The unit keeps the rotation stored at its template's root. If the network spawn fails, the
  // local object is destroyed and no tags are sent.
  GameObject* go = session->Instantiate(row.deployableTroops.path, point, row.deployableTroops.tmpl->root.rotation);
  if (!go || !session->Spawn(go, ownerSlot)) {
    if (go) Object::Destroy(go);
    return;
  }
  const int enemy = s == 1 ? 2 : 1;
  // Sent only after the spawn, since the call refers to the unit as a networked object. For side 2
  // it carries the unit tag of side 2 and the unit and castle tags of side 1 as targets.
  CallRpc("RpcAddTags", go, std::string(TwoPlayerRules::UnitTag(s)), std::string(TwoPlayerRules::UnitTag(enemy)),
          std::string(TwoPlayerRules::CastleTag(enemy)), TwoPlayerRules::SideColor(s));
  if (newUnitEffect)
    if (GameObject* fx = session->Instantiate(newUnitEffect.path, point, glm::quat(1.f, 0.f, 0.f, 0.f)); fx && !session->Spawn(fx))
      Object::Destroy(fx);
}

// The effect and the damage are independent: a missing prefab or a failed effect spawn still lets
// the blast hit.
void CharacterManagerMultiplayer::ServerExplode(const glm::vec3& point, int s) {
  NetSession* session = identity() ? identity()->session() : nullptr;
  if (session && bombExplosion)
    if (GameObject* fx = session->Instantiate(bombExplosion.path, point, glm::quat(1.f, 0.f, 0.f, 0.f)); fx && !session->Spawn(fx))
      Object::Destroy(fx);
  // BombRange is a diameter: a value of 20 reaches units up to and including distance 10, measured
  // in three dimensions to the unit's position. Only the other side's units are searched, and they
  // lose their lives here without being destroyed.
  const float radius = BombRange * 0.5f;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(TwoPlayerRules::UnitTag(s == 1 ? 2 : 1)))
    if (glm::distance(go->transform()->position(), point) <= radius)
      if (auto* u = go->GetComponent<CharacterMultiplayer>()) u->lives = 0.f;
}

// ---- the server's side of the joining player's requests --------------------------------------------------------

void CharacterManagerMultiplayer::CmdSpawnUnit(glm::vec3 position, int unit) {
  // Meant for the server's copy of the joining player. The host's own manager is excluded because
  // it deploys directly and never needs a request.
  if (!isServer() || local_) return;
  // This test has to precede the price lookup and ServerSpawn, which both index the troop list
  // with the received number.
  if (unit < 0 || unit >= static_cast<int>(troops.size())) {
    Refused("CmdSpawnUnit refused: unit " + std::to_string(unit) + " is outside the troop list");
    return;
  }
  if (!TwoPlayers() || GameManagerMultiplayer::battleEnded || !CanDeployAt(position)) {
    Refused("CmdSpawnUnit refused: not a point of this player's battle ground");
    return;
  }
  // Both the price and the gold come from the server's own data, so the amount shown on the
  // client's screen has no influence.
  const float cost = static_cast<float>(troops[unit].troopCosts);
  if (gold < cost) {
    Refused("CmdSpawnUnit refused: unpaid (" + TwoPlayerRules::Shortest(gold) + " of " + TwoPlayerRules::Shortest(cost) + ")");
    return;
  }
  gold -= cost;
  ServerSpawn(position, unit, identity()->ownerSlot(), side());
}

void CharacterManagerMultiplayer::CmdSpawnExplosion(glm::vec3 position) {
  if (!isServer() || local_) return;
  // Besides the charge, the point must be finite, both players present and the battle still
  // running. The half is not tested, as a bomb may fall on either one.
  if (!TwoPlayerRules::Finite(position) || bombProgress < 1.f || !TwoPlayers() || GameManagerMultiplayer::battleEnded) {
    Refused("CmdSpawnExplosion refused: the bomb is not charged");
    return;
  }
  // Emptying the charge before the blast makes the next request wait for a full load.
  bombProgress = 0.f;
  ServerExplode(position, side());
}

void CharacterManagerMultiplayer::CmdEnemyUnitKilled(std::string tag, std::string unitType) {
  // Deaths are found on the server and reported through the host's own manager; a client's claim counts nothing.
  Refused("CmdEnemyUnitKilled ignored: kills are counted by the server");
}

// ---- remote calls -----------------------------------------------------------------------------------------------

void CharacterManagerMultiplayer::RpcAddTags(GameObject* newTroop, std::string tag, std::string attackTag,
                                             std::string attackCastleTag, glm::vec4 color) {
  // Nothing happens when the unit does not exist on this device. Otherwise the tag set here is
  // what lets the selection, the bomb and the deselection find the unit, as they all search by
  // tag.
  if (!newTroop) return;
  newTroop->SetTag(tag);
  if (auto* u = newTroop->GetComponentInChildren<CharacterMultiplayer>(true)) {
    u->attackTag = attackTag;
    u->attackCastleTag = attackCastleTag;
    u->SetBarColor(color);
  }
}

// The tag is that of the unit that died. Only the host's report is broadcast and counted; from
// another device the command merely ends in a refusal line.
void CharacterManagerMultiplayer::enemyUnitKilled(std::string tag, std::string unitType) {
  if (host) CallRpc("RpcEnemyUnitKilled", tag, unitType);
  else CallCommand("CmdEnemyUnitKilled", tag, unitType);
}

void CharacterManagerMultiplayer::RpcEnemyUnitKilled(std::string tag, std::string unitType) {
  // A dead unit counts for the opposite side. When a player 1 unit falls, player2kills rises on
  // each device that gets the call, but the notice appears only where host is not set, on player
  // 2's screen.
  if (tag == TwoPlayerRules::kPlayer1Unit) {
    if (!host) enemyKilled(unitType);
    ++player2kills;
  } else if (tag == TwoPlayerRules::kPlayer2Unit) {
    if (host) enemyKilled(unitType);
    ++player1kills;
  }
}

void CharacterManagerMultiplayer::enemyKilled(std::string unitType) {
  GameObject* list = killList.get();
  if (!killLabel || !list) return;
  GameObject* label = Instantiate(killLabel, list->transform());
  std::string upper = unitType;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold. "Archer" becomes "ENEMY ARCHER KILLED".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (auto* text = label ? label->GetComponentInChildren<Text>() : nullptr) text->text = "ENEMY " + upper + " KILLED";
}

}  // namespace tv
