/*
 * Runs the course of a two-player battle from each device's own player object: it holds time still
 * until both players are present, adds up the lives of both castles, shows them with the own side
 * on the left, and brings up the result. Castle pieces and flags get their side in MarkSide, and
 * the totals are then found through those tags. The host notices a fallen castle and sends one
 * RpcEndBattle, which each device hands to its local object. A player who leaves ends the battle
 * without that call. OnStartLocalPlayer has to run before Start, which sets up the displays only
 * for an object already marked local.
 */
#include "multiplayer/GameManagerMultiplayer.h"

#include <algorithm>
#include <vector>

#include "multiplayer/CharacterManagerMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "multiplayer/TwoPlayerRunReport.h"
#include "model/Castle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/ConnectionMenu.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(GameManagerMultiplayer, NetComponent) {
  t.Field("fadespeed", &GameManagerMultiplayer::fadespeed);
  t.Field("cam", &GameManagerMultiplayer::cam);
  // Registered by name beside the fields, so a rename of either method has to be made here too.
  t.Method("backToMenu", &GameManagerMultiplayer::backToMenu);
  t.Method("GetCastleStrength", &GameManagerMultiplayer::GetCastleStrength);
  tv::NetMembers n(t);
  n.Rpc("RpcEndBattle", &GameManagerMultiplayer::RpcEndBattle);
}

namespace {
constexpr Color kDefeatColour{0.9f, 0.2f, 0.2f, 0.95f};
constexpr Color kVictoryColour{0.f, 0.7f, 0.8f, 0.95f};
constexpr const char* kLocalName = "GameManagerMultiplayer";

CanvasGroup* GroupOf(GameObject* go) { return go ? go->GetComponent<CanvasGroup>() : nullptr; }
GameObject* Find(const char* name) { return GameObject::Find(name); }
}  // namespace

// Slot 0 or a missing identity gives side 1; slot 1 or higher gives side 2.
int GameManagerMultiplayer::side() const {
  const NetIdentity* id = identity();
  return id && id->ownerSlot() >= 1 ? 2 : 1;
}

namespace {
// Player objects are active while they live: the enabled copies are this device's players. A destroyed one reads
// as gone at once (its castle pieces go with it), before its OnDisable at the end of the frame.
std::vector<Handle<GameManagerMultiplayer>>& Enabled() {
  // One list for all copies in the process, created on first use, so OnEnable can add to it
  // however early it runs.
  static std::vector<Handle<GameManagerMultiplayer>> all;
  return all;
}
}  // namespace

int GameManagerMultiplayer::PlayerCount() {
  // Handles whose object is already destroyed are left out, so a departed player lowers the count
  // before OnDisable removes the entry.
  return static_cast<int>(std::count_if(Enabled().begin(), Enabled().end(), [](auto& h) { return h.get() != nullptr; }));
}
void GameManagerMultiplayer::OnEnable() { Enabled().push_back(this); }
void GameManagerMultiplayer::OnDisable() {
  // Empty handles are removed along with this object's own, so entries of destroyed players do not
  // pile up.
  std::erase_if(Enabled(), [this](auto& h) { return !h || h.get() == this; });
}

GameManagerMultiplayer* GameManagerMultiplayer::Local() {
  for (GameManagerMultiplayer* m : FindObjectsOfType<GameManagerMultiplayer>())
    if (m->local_) return m;
  return nullptr;
}

CharacterManagerMultiplayer* GameManagerMultiplayer::Characters() const { return GetComponent<CharacterManagerMultiplayer>(); }

// Tags each direct child without a camera as a castle piece of side `s`; the strength totals and
// the units' choice of a piece depend on these tags. Flags on the same side of x = 0 take the
// side's colour: an object at x = -20 colours a flag at -15 but not one at 15, and a position of
// exactly 0 matches nothing.
void GameManagerMultiplayer::MarkSide(int s) {
  const Color colour = TwoPlayerRules::SideColor(s);
  for (Transform* child : transform()->children())
    if (!child->gameObject()->GetComponent<Camera>()) child->gameObject()->SetTag(std::string(TwoPlayerRules::CastleTag(s)));
  const float x = transform()->position().x;
  for (GameObject* flag : GameObject::FindGameObjectsWithTag("Flag")) {
    const float fx = flag->transform()->position().x;
    if (!((fx < 0.f && x < 0.f) || (fx > 0.f && x > 0.f))) continue;
    for (MeshRenderer* r : flag->GetComponentsInChildren<MeshRenderer>(true))
      if (auto m = r->material()) m->color = colour;
  }
}

void GameManagerMultiplayer::OnStartLocalPlayer() {
  // The side follows the connection slot, never a count of the objects present.
  local_ = true;
  MarkSide(side());
  // `host` is later read to choose the left and right displays, the result and the sender of the
  // end call, so it is set here together with the side.
  if (CharacterManagerMultiplayer* c = Characters()) c->host = side() == 1;
  gameObject()->SetName(kLocalName);
  if (GameObject* lobby = Find("Lobby Camera")) lobby->SetActive(false);
  if (GameObject* c = cam.get()) c->SetActive(true);
  TwoPlayerRunReport& r = TwoPlayerRunReport::Get();
  // A new report replaces the old one as a whole, so no result of an earlier battle is carried
  // into this one.
  r = TwoPlayerRunReport{};
  r.active = true;
  r.side = side();
}

void GameManagerMultiplayer::Start() {
  // An object on the negative x side is turned half a circle, so the two players' objects face
  // opposite ways. This applies to the remote player's copy as well, hence its place before the
  // return.
  transform()->SetLocalEulerAngles(transform()->position().x < 0.f ? glm::vec3(0.f, 180.f, 0.f) : glm::vec3(0.f));
  // The remote player's object only needs its side marked; the displays, the fade and the battle
  // clock belong to the local one.
  if (!local_) {
    MarkSide(side());
    return;
  }
  leftCastleStrengthText = Find("Left castle strength text");
  rightCastleStrengthText = Find("Right castle strength text");
  leftCastleStrengthBar = Find("Left castle strength bar");
  rightCastleStrengthBar = Find("Right castle strength bar");
  connectionPanel = Find("Connection");
  battleResultPanel = Find("Battle result");
  battleResultTitle = Find("result title");
  battleResultDuration = Find("duration");
  battleResultKilledEnemies = Find("killed enemies");
  battleResultKilledAllies = Find("killed allies");
  if (GameObject* p = battleResultPanel.get()) {
    if (Transform* back = p->transform()->Find("Back to menu button"))
      if (auto* b = back->gameObject()->GetComponent<Button>()) b->onClick.AddListener([this] { backToMenu(); }, this);
    p->SetActive(false);
  }
  // The fade in Update continues from the panel's present alpha, so a panel that is already half
  // transparent does not jump.
  if (CanvasGroup* g = GroupOf(connectionPanel.get())) alpha = g->alpha;
  battleEnded = false;
  GetCastleStrength();
  // If the opponent's castle is not there yet its total is 0, and GetCastleStrength fills in the
  // start value when it first finds lives.
  player1CastleStrengthStart = player1CastleStrength;
  player2CastleStrengthStart = player2CastleStrength;
}

// Sums the living pieces of each side afresh. A piece below zero adds nothing, so pieces with 50,
// -3 and 20 lives make 70 and an overkill does not eat into the rest.
void GameManagerMultiplayer::GetCastleStrength() {
  player1CastleStrength = player2CastleStrength = 0.f;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(TwoPlayerRules::kPlayer2Castle))
    if (Castle* c = go->GetComponent<Castle>(); c && c->lives > 0.f) player2CastleStrength += c->lives;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(TwoPlayerRules::kPlayer1Castle))
    if (Castle* c = go->GetComponent<Castle>(); c && c->lives > 0.f) player1CastleStrength += c->lives;
  // A side's bar starts from its own total, once it has one.
  if (player1CastleStrengthStart <= 0.f) player1CastleStrengthStart = player1CastleStrength;
  if (player2CastleStrengthStart <= 0.f) player2CastleStrengthStart = player2CastleStrength;
}

void GameManagerMultiplayer::Update() {
  if (!local_) return;
  const bool connected = identity() && identity()->session();
  const int players = PlayerCount();
  const bool two = players == 2 && connected;
  // Time stands still whenever there are not exactly two players with a session. Before the second
  // player has ever been seen this is plain waiting; afterwards it means that the opponent left.
  if (!two) {
    Time::SetTimeScale(0.f);
    // Both players were here and one is gone: the survivor's result at once.
    if (twoSeen_ && !battleEnded) endBattleOpponentLeft();
  } else {
    twoSeen_ = true;
    // Counts scaled time with both players present and stops with the result, so the wait for an
    // opponent is not part of the duration.
    if (!battleEnded) battleDuration += Time::deltaTime();
    GameObject* panel = connectionPanel.get();
    // This starts the battle's clock once: `fading` bars a repeat during the fade, and the hidden
    // panel bars it afterwards. Without that, the time scale would be set back to 1 after the
    // battle has been frozen.
    if (panel && panel->activeSelf() && !fading) {
      Time::SetTimeScale(1.f);
      fading = true;
      if (ConnectionMenu* menu = ConnectionMenu::Instance()) menu->Hide();
    }
    if (fading && alpha > 0.f) {
      // With a fadespeed of 0.5, a panel at alpha 1 is gone after about 2 seconds.
      alpha -= Time::deltaTime() * fadespeed;
      if (CanvasGroup* g = GroupOf(panel)) g->alpha = alpha;
    } else if (alpha <= 0.f) {
      fading = false;
      if (panel) panel->SetActive(false);
    }
    // The totals have to be fresh before ShowStrength, which decides from them whether a castle
    // has fallen.
    GetCastleStrength();
    ShowStrength();
  }
  if (!battleEnded || frozen_) return;
  CanvasGroup* result = GroupOf(battleResultPanel.get());
  // A paused game (the opponent gone) still fades the result in.
  const float dt = Time::timeScale() > 0.f ? Time::deltaTime() : Time::unscaledDeltaTime();
  // ShowResult starts the panel at alpha 0 and this raises it to 1. A panel without a CanvasGroup
  // skips the fade and goes straight to the freeze.
  if (result && result->alpha < 1.f) {
    result->alpha = std::min(1.f, result->alpha + dt * fadespeed);
  } else {
    // Lets the closing steps run once. The host's session ends only after its result is fully
    // visible, and a device that already shows a result keeps it, because endBattleOpponentLeft
    // does nothing once battleEnded is set.
    frozen_ = true;
    Time::SetTimeScale(0.f);
    if (NetManager* m = NetManager::Instance(); m && m->isServerActive()) m->StopHost();
  }
}

void GameManagerMultiplayer::ShowStrength() {
  const bool host = Characters() && Characters()->host;
  // 150 lives left of a starting 200 fill the bar to 0.75. A side whose start is still unknown
  // shows a full bar instead of dividing by zero.
  const float fill1 = player1CastleStrengthStart > 0.f ? player1CastleStrength / player1CastleStrengthStart : 1.f;
  const float fill2 = player2CastleStrengthStart > 0.f ? player2CastleStrength / player2CastleStrengthStart : 1.f;
  if (host) {
    SetText(leftCastleStrengthText.get(), TwoPlayerRules::Whole(player1CastleStrength));
    SetText(rightCastleStrengthText.get(), TwoPlayerRules::Whole(player2CastleStrength));
    SetFill(rightCastleStrengthBar.get(), fill2, TwoPlayerRules::kBlue);
    SetFill(leftCastleStrengthBar.get(), fill1, TwoPlayerRules::kRed);
    // Only the host judges the end, so both devices show the same totals, duration and kills even
    // if their own sums differ a little.
    if (!endSent_ && (player1CastleStrength <= 0.f || player2CastleStrength <= 0.f)) {
      endSent_ = true;  // once: every device shows its result from this one call
      const CharacterManagerMultiplayer* c = Characters();
      const int k1 = c ? c->player1kills : 0, k2 = c ? c->player2kills : 0;
      TwoPlayerRunReport::RecordEnd(player1CastleStrength, player2CastleStrength, battleDuration, k1, k2);
      CallRpc("RpcEndBattle", player1CastleStrength, player2CastleStrength, battleDuration, k1, k2);
    }
  } else {
    SetText(leftCastleStrengthText.get(), TwoPlayerRules::Whole(player2CastleStrength));
    SetText(rightCastleStrengthText.get(), TwoPlayerRules::Whole(player1CastleStrength));
    SetFill(rightCastleStrengthBar.get(), fill1, TwoPlayerRules::kRed);
    SetFill(leftCastleStrengthBar.get(), fill2, TwoPlayerRules::kBlue);
  }
}

// The host sends this from its own player object, so on the joiner's device it arrives at the
// remote copy, which has no displays; the result is therefore passed to the local object.
void GameManagerMultiplayer::RpcEndBattle(float p1, float p2, float duration, int k1, int k2) {
  if (GameManagerMultiplayer* local = Local()) local->endBattle(p1, p2, duration, k1, k2);
}

// Reads the same numbers from each player's view: with p1 = 0 and p2 = 40 the host gets the defeat
// and the joiner the victory. If both totals are 0 the first branch applies on both devices and
// each shows a defeat. A repeated call changes nothing.
void GameManagerMultiplayer::endBattle(float p1, float p2, float duration, int k1, int k2) {
  if (battleEnded || !local_) return;
  const bool host = Characters() && Characters()->host;
  std::string title;
  const Color* colour = nullptr;
  TwoPlayerRunReport& r = TwoPlayerRunReport::Get();
  if ((p1 <= 0.f && host) || (p2 <= 0.f && !host)) {
    title = kDefeat, colour = &kDefeatColour, r.title = "defeat";
  } else if ((p1 <= 0.f && !host) || (p2 <= 0.f && host)) {
    title = kVictory, colour = &kVictoryColour, r.title = "victory";
  }
  TwoPlayerRunReport::RecordEnd(p1, p2, duration, k1, k2);
  ShowResult(title, colour, duration, k1, k2);
}

void GameManagerMultiplayer::endBattleOpponentLeft() {
  if (battleEnded || !local_) return;
  TwoPlayerRunReport& r = TwoPlayerRunReport::Get();
  r.end = "left", r.title = "left";
  // The counters the end call would carry: those of player 1's object.
  int k1 = 0, k2 = 0;
  for (CharacterManagerMultiplayer* c : FindObjectsOfType<CharacterManagerMultiplayer>())
    if (auto* g = c->GetComponent<GameManagerMultiplayer>(); g && g->side() == 1) k1 = c->player1kills, k2 = c->player2kills;
  r.kills1 = k1, r.kills2 = k2, r.duration = battleDuration;
  Debug::Log("GameManagerMultiplayer: the opponent left");
  ShowResult(kOpponentLeft, nullptr, battleDuration, k1, k2);
}

// Fills the panel before showing it, at alpha 0 so that Update can fade it in. A null colour or an
// empty title leaves the panel's own in place. With k1 = 7 and k2 = 4 the host reads 7 enemies and
// 4 allies killed, the joiner 4 and 7.
void GameManagerMultiplayer::ShowResult(const std::string& title, const Color* colour, float duration, int k1, int k2) {
  GameObject* panel = battleResultPanel.get();
  if (CanvasGroup* g = GroupOf(panel)) g->alpha = 0.f;
  if (panel && colour)
    if (auto* image = panel->GetComponent<Image>()) image->color = *colour;
  if (!title.empty()) SetText(battleResultTitle.get(), title);
  const bool host = Characters() && Characters()->host;
  SetText(battleResultKilledEnemies.get(), std::to_string(host ? k1 : k2));
  SetText(battleResultKilledAllies.get(), std::to_string(host ? k2 : k1));
  SetText(battleResultDuration.get(), TwoPlayerRules::OneDecimal(duration) + "s");
  if (panel) panel->SetActive(true);
  // From here the battle clock stops, later results are ignored and Update begins the fade.
  battleEnded = true;
}

void GameManagerMultiplayer::backToMenu() {
  if (ConnectionMenu* menu = ConnectionMenu::Instance()) menu->Show();
  if (NetManager* m = NetManager::Instance()) {
    m->StopHost();
    m->StopClient();
  }
  // The end of a battle leaves the time scale at 0, so it is restored before the scene is loaded
  // again.
  Time::SetTimeScale(1.f);
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}

void GameManagerMultiplayer::SetText(GameObject* go, const std::string& s) {
  if (!go) return;
  if (Text* t = go->GetComponent<Text>()) t->text = s;
}

void GameManagerMultiplayer::SetFill(GameObject* go, float fill, const Color& colour) {
  if (!go) return;
  if (Image* i = go->GetComponent<Image>()) {
    // A total above its start value, say 1.2 times as much, still shows as a full bar.
    i->fillAmount = std::clamp(fill, 0.f, 1.f);
    i->color = colour;
  }
}

}  // namespace tv
