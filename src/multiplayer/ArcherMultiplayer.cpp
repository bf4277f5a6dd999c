/*
 * Times an archer's shot from its animation cycle and throws the arrow that results. Update polls
 * the cycle and starts the shoot coroutine, which on the server spawns the arrow and names it to
 * the other devices by RPC. Both routes only store newArrow and raise addArrowForce; LateUpdate
 * turns that pair into one push. The shooting flag holds back a further shot for kShotSeconds.
 */
#include "multiplayer/ArcherMultiplayer.h"

#include <cmath>

#include "multiplayer/CharacterMultiplayer.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/net/NetIdentity.h"
#include "platform/net/NetSession.h"
#include "platform/physics/Rigidbody.h"

namespace tv {

TV_COMPONENT(ArcherMultiplayer, NetComponent) {
  t.Field("arrow", &ArcherMultiplayer::arrow);
  t.Field("arrowSpawner", &ArcherMultiplayer::arrowSpawner);
  t.Field("animationArrow", &ArcherMultiplayer::animationArrow);
  tv::NetMembers n(t);
  n.Command("CmdShoot", &ArcherMultiplayer::CmdShoot);
  n.Rpc("RpcAssignArrow", &ArcherMultiplayer::RpcAssignArrow);
}

void ArcherMultiplayer::Start() { animator = GetComponent<Animator>(); }

// The whole part of normalizedTime counts finished loops, so 3.97 gives 0.97. Without an animator
// or controller the result is 0, which lies below both thresholds: no shot starts and the hand
// arrow stays hidden.
float ArcherMultiplayer::Cycle() const {
  Animator* a = animator.get();
  if (!a || !a->hasController()) return 0.f;
  const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  return t - std::floor(t);
}

void ArcherMultiplayer::Update() {
  Animator* a = animator.get();
  const bool attacking = a && a->hasController() && a->GetBool("Attacking");
  if (attacking && Cycle() >= kShotPoint && !shooting) StartCoroutine(shoot());
  if (GameObject* hand = animationArrow.get()) {
    const float f = Cycle();
    const bool show = f > kDrawFrom && f < kShotPoint;
    if (hand->activeSelf() != show) hand->SetActive(show);
  }
}

Routine ArcherMultiplayer::shoot() {
  shooting = true;
  // The hosting device asks for every archer's shot; a joining device waits for the arrow the server names.
  if (isServer()) {
    const glm::quat rotation = arrowSpawner ? arrowSpawner->transform()->rotation() : transform()->rotation();
    ServerShoot(rotation);
  }
  co_await WaitForSeconds{kShotSeconds};
  shooting = false;
}

void ArcherMultiplayer::CmdShoot(glm::quat rotation) {
  Debug::LogWarning("ArcherMultiplayer: CmdShoot refused: the server makes every archer's shot");
}

// An arrow that cannot be spawned on the network is destroyed at once, and newArrow and
// addArrowForce stay as they were, so nothing is thrown. The RPC goes out last because it refers
// to the spawned object.
void ArcherMultiplayer::ServerShoot(const glm::quat& rotation) {
  NetSession* s = identity() ? identity()->session() : nullptr;
  if (!s || !arrow) return;
  const glm::vec3 at = arrowSpawner ? arrowSpawner->transform()->position() : transform()->position();
  GameObject* made = s->Instantiate(arrow.path, at, rotation);
  if (!made || !s->Spawn(made)) {
    if (made) Object::Destroy(made);
    return;
  }
  newArrow = made;
  addArrowForce = true;
  CallRpc("RpcAssignArrow", made);
}

void ArcherMultiplayer::RpcAssignArrow(GameObject* a) {
  if (isServer()) return;  // the host's copy armed its throw when it spawned the arrow
  newArrow = a;
  addArrowForce = a != nullptr;
}

void ArcherMultiplayer::LateUpdate() {
  if (!addArrowForce) return;
  GameObject* a = newArrow.get();
  // Returning here leaves addArrowForce raised, so the push is tried again next frame.
  if (!a || !arrowSpawner) return;
  const auto* unit = GetComponent<CharacterMultiplayer>();
  const glm::vec3 p = transform()->position();
  glm::vec3 aim;
  if (GameObject* t = unit ? unit->currentTarget.get() : nullptr) aim = t->transform()->position();
  else if (unit) aim = unit->castleAttackPosition;
  else return;
  const float f = glm::distance(p, aim);
  shootingForce = f;
  // At distance 10 with the aim 2 higher, the force is (0, 10 × 12 + 2 × 45, 10 × 55) = (0, 210,
  // 550). It is local to the archer, so the arrow leaves along the archer's facing and not along
  // the line to the aim.
  const glm::vec3 local(0.f, f * kArc + (aim.y - p.y) * kHeight, f * kReach);
  if (auto* body = a->GetComponent<Rigidbody>()) body->AddForce(transform()->TransformDirection(local));
  addArrowForce = false;
  ++thrown;
}

}  // namespace tv
