/*
 * Runs one unit of the two-player battle: each frame it shows its health, moves and fights by the
 * current mode, takes a move order from the local player, and on the server decides what comes
 * next. A decision travels as a remote call, and its handler stores the target, castle piece or
 * mode that MoveAndFight reads on later frames. Until that call arrives the server works with the
 * old state, so flags remember what was already asked. A move order outranks chasing and besieging
 * until RpcResumeAgent ends it. Damage is taken from the target's local copy, and each unit's own
 * server step judges its death.
 */
#include "multiplayer/CharacterMultiplayer.h"

#include <cmath>
#include <limits>

#include "multiplayer/CharacterManagerMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "model/Castle.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "multiplayer/MobileMultiplayer.h"
#include "ui/Mobile.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "units/archer.h"

namespace tv {

TV_COMPONENT(CharacterMultiplayer, NetComponent) {
  t.Field("lives", &CharacterMultiplayer::lives);
  t.Field("damage", &CharacterMultiplayer::damage);
  t.Field("minAttackDistance", &CharacterMultiplayer::minAttackDistance);
  t.Field("castleStoppingDistance", &CharacterMultiplayer::castleStoppingDistance);
  t.Field("dieParticles", &CharacterMultiplayer::dieParticles);
  t.Field("unitType", &CharacterMultiplayer::unitType);
  t.Field("healthBarFill", &CharacterMultiplayer::healthBarFill);
  // CallCommand and CallRpc find their handlers by these strings, so a renamed message must change
  // here and at each of its calls.
  tv::NetMembers n(t);
  n.Command("CmdGoToClickedPosition", &CharacterMultiplayer::CmdGoToClickedPosition);
  n.Rpc("RpcSetCurrentTarget", &CharacterMultiplayer::RpcSetCurrentTarget);
  n.Rpc("RpcSetClosestCastle", &CharacterMultiplayer::RpcSetClosestCastle);
  n.Rpc("RpcChangeDestination", &CharacterMultiplayer::RpcChangeDestination);
  n.Rpc("RpcSetAnimation", &CharacterMultiplayer::RpcSetAnimation);
  n.Rpc("RpcResumeAgent", &CharacterMultiplayer::RpcResumeAgent);
  n.Sync("clickedPosition", &CharacterMultiplayer::clickedPosition);
  n.Sync("currentTargetPosition", &CharacterMultiplayer::currentTargetPosition);
  n.Sync("goingToClickedPos", &CharacterMultiplayer::goingToClickedPos);
}

namespace {
constexpr const char* kAttacking = "Attacking";

glm::vec3 Flat(const glm::vec3& at, float y) { return {at.x, y, at.z}; }
bool Untagged(const std::string& tag) { return tag.empty() || tag == TwoPlayerRules::kUntagged; }
}  // namespace

void CharacterMultiplayer::Start() {
  animator = GetComponent<Animator>();
  agent = GetComponent<NavMeshAgent>();
  selected = false;
  goingToClickedPos.Set(false);
  if (Transform* h = transform()->Find("Health")) {
    health = h->gameObject();
    if (Transform* bar = h->Find("Healthbar")) healthbar = bar->gameObject();
  }
  if (Transform* s = transform()->Find("selected object")) {
    selectedObject = s->gameObject();
    s->gameObject()->SetActive(false);
  }
  // The lives held at this moment count as a full bar, so a change to lives before Start moves the
  // full mark and a later one moves the bar.
  startLives_ = lives;
  if (NavMeshAgent* a = agent.get()) defaultStoppingDistance = a->stoppingDistance;
}

bool CharacterMultiplayer::Attacking() const {
  Animator* a = animator.get();
  return a && a->hasController() && a->GetBool(kAttacking);
}

// Without an assigned healthBarFill the bar found in Start is coloured instead, so in that case a
// call before Start changes nothing.
void CharacterMultiplayer::SetBarColor(const Color& color) {
  GameObject* fill = healthBarFill ? healthBarFill.get() : healthbar.get();
  if (!fill) return;
  for (MeshRenderer* r : fill->GetComponentsInChildren<MeshRenderer>(true))
    if (auto m = r->material()) m->color = color;
}

// Distance from castleAttackPosition at which a siege starts: a piece of size 3 with a
// castleStoppingDistance of 1 gives 4. Without a piece only the stopping distance remains.
float CharacterMultiplayer::Reach() const {
  const Castle* c = castle.get();
  return castleStoppingDistance + (c ? c->size : 0.f);
}

// The server decides after the movement of the frame, so a mode it asks for now is acted on in a
// later frame, once its remote call has arrived.
void CharacterMultiplayer::Update() {
  ShowHealth();
  MoveAndFight();
  checkForClickedPosition();
  if (isServer()) ServerStep();
}

void CharacterMultiplayer::ShowHealth() {
  const glm::vec3 p = transform()->position();
  // The bar looks at the camera's position mirrored through the unit, which turns its forward axis
  // away from the camera. With the unit at the origin and the camera at (0, 10, -10) it looks at
  // (0, -10, 10).
  if (GameObject* h = health.get())
    if (Camera* cam = Camera::main()) h->transform()->LookAt(2.f * p - cam->transform()->position());
  if (GameObject* bar = healthbar.get()) {
    glm::vec3 s = bar->transform()->localScale();
    // 25 lives left of 100 give a scale of 0.25. The clamp keeps negative lives from flipping the
    // bar, and a start value of 0 gives an empty bar instead of a division by zero.
    s.x = startLives_ > 0.f ? std::clamp(lives / startLives_, 0.f, 1.f) : 0.f;
    bar->transform()->SetLocalScale(s);
  }
  if (GameObject* sel = selectedObject.get(); sel && sel->activeSelf() != selected) sel->SetActive(selected);
}

// Carries out the mode in `destination` on every copy, without choosing it. Damage is scaled by
// the frame time: 10 a second over a frame of 0.02 s takes 0.2 lives.
void CharacterMultiplayer::MoveAndFight() {
  NavMeshAgent* a = agent.get();
  Animator* anim = animator.get();
  const float dt = Time::deltaTime();
  const glm::vec3 p = transform()->position();
  switch (destination) {
    case kChase: {
      GameObject* t = currentTarget.get();
      // While a move order runs, a chase neither steers the agent nor deals damage, even if the
      // mode has not changed to kOrdered yet.
      if (!t || goingToClickedPos) break;
      if (a) a->SetDestination(currentTargetPosition);
      // Reach is measured to the synchronized target position, the same point the agent walks to,
      // while the unit turns towards the target's local copy. Flat keeps the unit's own height, so
      // it does not tilt up or down.
      if (glm::distance(currentTargetPosition.get(), p) <= (a ? a->stoppingDistance : 0.f)) {
        transform()->LookAt(Flat(t->transform()->position(), p.y));
        if (anim) anim->SetBool(kAttacking, true);
        if (auto* enemy = t->GetComponent<CharacterMultiplayer>()) enemy->lives -= dt * damage;
      }
      break;
    }
    case kBesiege: {
      Castle* c = castle.get();
      if (!c) break;
      if (glm::distance(p, castleAttackPosition) <= Reach()) {
        // The agent stays stopped until kMarch, RpcChangeDestination or RpcResumeAgent releases
        // it; a new path alone does not clear this flag.
        if (a) a->isStopped = true;
        if (anim) anim->SetBool(kAttacking, true);
      }
      // Kept as the rule stands: the piece loses lives until the next decision, in reach or not.
      transform()->LookAt(Flat(c->transform()->position(), p.y));
      c->lives -= dt * damage;
      break;
    }
    case kOrdered:
      if (a) a->SetDestination(clickedPosition);
      if (anim) anim->SetBool(kAttacking, false);
      break;
    case kMarch:
      if (a) {
        a->SetDestination(castleAttackPosition);
        a->isStopped = false;
      }
      if (anim) anim->SetBool(kAttacking, false);
      break;
    default: break;
  }
}

// ---- move orders --------------------------------------------------------------------------------------------------

void CharacterMultiplayer::checkForClickedPosition() {
  if (!selected) return;
  const bool secondary = Input::GetMouseButtonDown(1) && !GameObject::Find("Mobile");
  const bool primary = Input::GetMouseButtonDown(0);
  const bool touchMove = primary && ((GameObject::Find("Mobile") && Mobile::selectionModeMove) ||
                                     (GameObject::Find("Mobile multiplayer") && MobileMultiplayer::selectionModeMove));
  if (!secondary && !touchMove) return;
  Camera* camera = Camera::main();
  RaycastHit hit;
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(glm::vec3(Input::mousePosition(), 0.f)), hit, INFINITY, Physics::AllLayers)) return;
  if (!hit.collider || !hit.collider->gameObject()->CompareTag(TwoPlayerRules::kBattleGround)) return;
  if (GameObject* marker = CharacterManagerMultiplayer::target.get()) {
    marker->transform()->SetPosition(hit.point);
    marker->SetActive(true);
  }
  // The server's device gives the order directly; a joiner has to ask through the command, since
  // goToClickedPosition does nothing outside the server.
  if (isServer()) goToClickedPosition(hit.point);
  else CallCommand("CmdGoToClickedPosition", hit.point);
}

void CharacterMultiplayer::CmdGoToClickedPosition(glm::vec3 position) {
  // The point comes from the joining device, and the ray test that found it ran only there, so the
  // server checks it again before it becomes an order.
  if (!TwoPlayerRules::OnBattleGround(position)) {
    Debug::LogWarning("CharacterMultiplayer: CmdGoToClickedPosition refused: not a point of the battle ground");
    return;
  }
  goToClickedPosition(position);
}

// Starts a new order or replaces a running one. Both order flags are cleared, because a replaced
// order may already have moved the agent or announced its end, and the new one must be judged from
// the beginning.
void CharacterMultiplayer::goToClickedPosition(glm::vec3 position) {
  if (!isServer()) return;
  goingToClickedPos.Set(true);
  clickedPosition.Set(position);
  orderMoved_ = false;
  resumeSent_ = false;
  // The mode is sent without SendDestination, which would drop it when the unit is already in
  // kOrdered. Its arrival also releases an agent that a siege had stopped.
  sentDestination_ = kOrdered;
  CallRpc("RpcChangeDestination", static_cast<int>(kOrdered));
  // An archer's own stopping distance is replaced by 2 for the length of the order, so that it
  // walks close to the point; RpcResumeAgent puts the default back.
  if (GetComponent<archer>())
    if (NavMeshAgent* a = agent.get()) a->stoppingDistance = 2.f;
  if (Attacking()) CallRpc("RpcSetAnimation", std::string(kAttacking), false);
}

// ---- the server's decisions ---------------------------------------------------------------------------------------

void CharacterMultiplayer::ServerStep() {
  if (dead_) return;
  Scan();
  if (GameObject* t = currentTarget.get()) currentTargetPosition.Set(t->transform()->position());
  if (!castle) ChooseCastle();
  DecideMode();
  if (lives < 1.f) Die();
}

// Looks for the nearest enemy by tag and announces it by network id, because an object pointer
// means nothing on the other device. The target is not stored here; until the call arrives, the
// scan repeats on each step.
void CharacterMultiplayer::Scan() {
  // Before its side is known a unit hunts nothing; with a target it sends nothing until that target is gone.
  if (Untagged(attackTag) || currentTarget) return;
  const glm::vec3 p = transform()->position();
  float best = std::numeric_limits<float>::infinity();
  GameObject* nearest = nullptr;
  enemies.clear();
  for (GameObject* e : GameObject::FindGameObjectsWithTag(attackTag)) {
    enemies.push_back(e);
    const float d = glm::distance(e->transform()->position(), p);
    if (d < best) best = d, nearest = e;
  }
  // Of the calls for each nearer candidate only the last counts: it alone is sent.
  if (nearest)
    if (auto* id = nearest->GetComponent<NetIdentity>(); id && id->netId())
      CallRpc("RpcSetCurrentTarget", NetId{id->netId()});
}

// Picks the nearest castle piece of the other side and keeps it until its handle reads empty,
// after which the next step chooses again. Objects without a Castle or a decimal name are skipped,
// since the remote call identifies a piece by that number.
void CharacterMultiplayer::ChooseCastle() {
  if (Untagged(attackCastleTag)) return;
  const glm::vec3 p = transform()->position();
  float best = std::numeric_limits<float>::infinity();
  Castle* nearest = nullptr;
  int nearestId = 0;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(attackCastleTag)) {
    int id = 0;
    Castle* c = go->GetComponent<Castle>();
    if (!c || !TwoPlayerRules::ParseDecimal(go->name(), id)) continue;  // a piece is named by a decimal integer
    const float d = glm::distance(go->transform()->position(), p);
    if (d < best) best = d, nearest = c, nearestId = id;
  }
  if (!nearest) return;
  castle = nearest;
  castleAttackPosition = nearest->transform()->position();  // this frame's decision already sees the piece
  CallRpc("RpcSetClosestCastle", nearest->transform()->position(), nearestId);
}

// Asks for a mode once per change. If kMarch is active and kChase is on its way, a wish to return
// to kMarch is dropped here; once kChase has arrived and cleared sentDestination_, the next
// decision can ask for kMarch again.
void CharacterMultiplayer::SendDestination(int mode) {
  if (destination == mode || sentDestination_ == mode) return;  // asked already: it arrives at the next dispatch
  sentDestination_ = mode;
  CallRpc("RpcChangeDestination", mode);
}

void CharacterMultiplayer::DecideMode() {
  const glm::vec3 p = transform()->position();
  NavMeshAgent* a = agent.get();
  const float stopping = a ? a->stoppingDistance : 0.f;
  // An order blocks every other decision until its end is announced and that call has cleared
  // goingToClickedPos.
  if (goingToClickedPos) {
    if (!a || resumeSent_) return;
    const float speed = glm::length(a->velocity());
    if (speed >= kStandingStill) orderMoved_ = true;
    const float toPoint = glm::distance(p, clickedPosition.get());
    // With a stopping distance of 2, the unit counts as arrived when less than 3 from the point.
    const bool near = toPoint < stopping + 1.f;
    // The order has reached the agent and its path is known (or none can be found) before its end is judged.
    const bool underWay = destination == kOrdered && glm::distance(a->destination(), clickedPosition.get()) < 1.f && !a->pathPending();
    // Standing still ends an order only with a second sign: the agent has moved before, is near,
    // or has no path. Otherwise a unit that has not yet started walking would be taken for one
    // that has arrived.
    const bool settled = underWay && speed < kStandingStill && (orderMoved_ || near || !a->hasPath());
    // A unit that stops far from its point, for instance in a crowd, keeps its order while
    // selection mode is on in this process; near the point the order ends either way.
    if (settled && (near || !CharacterManagerMultiplayer::selectionMode)) {
      resumeSent_ = true;
      CallRpc("RpcResumeAgent");
    }
    return;
  }
  GameObject* t = currentTarget.get();
  const float toTarget = t ? glm::distance(t->transform()->position(), p) : 0.f;
  // A siege is not broken off for an enemy that comes near; the unit first has to leave kBesiege,
  // as when its castle piece is gone.
  if (t && toTarget < minAttackDistance && destination != kBesiege) {
    SendDestination(kChase);
    // With minAttackDistance 10 and a stopping distance of 2, a target at 6 is chased with the
    // attack animation off; within 2, MoveAndFight turns it on.
    if (toTarget > stopping && Attacking()) CallRpc("RpcSetAnimation", std::string(kAttacking), false);
    return;
  }
  const int wanted = castle && glm::distance(p, castleAttackPosition) <= Reach() ? kBesiege : kMarch;
  SendDestination(wanted);
}

void CharacterMultiplayer::Die() {
  // Keeps a further step from reporting the same death again if one runs before the object is
  // gone.
  dead_ = true;
  const glm::vec3 p = transform()->position();
  if (NetSession* s = identity() ? identity()->session() : nullptr; s && dieParticles)
    if (GameObject* fx = s->Instantiate(dieParticles.path, p + glm::vec3(0.f, 2.f, 0.f), transform()->rotation()); fx && !s->Spawn(fx))
      Object::Destroy(fx);
  // The manager whose camera is live here is the host's own: it reports the death once.
  for (CharacterManagerMultiplayer* m : FindObjectsOfType<CharacterManagerMultiplayer>(true))
    if (Transform* cam = m->transform()->Find("Camera"); cam && cam->gameObject()->activeInHierarchy()) {
      m->enemyUnitKilled(tag(), unitType);
      break;
    }
  Object::Destroy(gameObject());
}

// ---- remote calls ---------------------------------------------------------------------------------------------------

void CharacterMultiplayer::RpcSetCurrentTarget(NetId netID) {
  NetSession* s = identity() ? identity()->session() : nullptr;
  if (NetIdentity* id = s ? s->Find(netID.value) : nullptr) currentTarget = id->gameObject();
}

// Finds the local copy of the piece the server chose. The other side follows from this unit's own
// tag; a unit without a side tag keeps the position but gets no piece.
void CharacterMultiplayer::RpcSetClosestCastle(glm::vec3 attackPosition, int castleId) {
  castleAttackPosition = attackPosition;
  std::string_view pieces;
  if (CompareTag(TwoPlayerRules::kPlayer1Unit)) pieces = TwoPlayerRules::kPlayer2Castle;
  else if (CompareTag(TwoPlayerRules::kPlayer2Unit)) pieces = TwoPlayerRules::kPlayer1Castle;
  else return;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(pieces)) {
    int id = 0;
    if (TwoPlayerRules::ParseDecimal(go->name(), id) && id == castleId)
      if (Castle* c = go->GetComponent<Castle>()) castle = c;
  }
}

void CharacterMultiplayer::RpcChangeDestination(int newDestination) {
  if (newDestination != kNone) destination = newDestination;
  // Clears the pending request so that SendDestination can ask for the next change.
  if (isServer()) sentDestination_ = -1;
  if (NavMeshAgent* a = agent.get()) a->isStopped = false;
}

void CharacterMultiplayer::RpcSetAnimation(std::string animation, bool state) {
  Animator* a = animator.get();
  if (animation.empty() || !a || !a->hasController()) return;
  a->SetBool(animation, state);
}

// Ends an order on each copy that receives it. The mode stays kOrdered until the server's next
// decision replaces it.
void CharacterMultiplayer::RpcResumeAgent() {
  goingToClickedPos.Set(false);
  if (NavMeshAgent* a = agent.get()) {
    a->stoppingDistance = defaultStoppingDistance;
    a->isStopped = false;
  }
}

}  // namespace tv
