/*
 * Ties a networked object to its session by id instead of by pointer, looking the session up again
 * for each question about role or authority. Once the session is gone the lookup gives null and
 * those answers turn false. The session calls Bind and Unbind; a destroyed object reports back
 * through OnDestroyCalled.
 */
#include "platform/net/NetIdentity.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/net/NetComponent.h"
#include "platform/net/NetSession.h"

namespace tv {

TV_COMPONENT(NetIdentity, Component) {}

NetSession* NetIdentity::session() const { return sessionId_ ? NetSession::FromId(sessionId_) : nullptr; }

bool NetIdentity::isClient() const {
  NetSession* s = session();
  return s && s->isClient();
}

bool NetIdentity::isLocalPlayer() const {
  NetSession* s = session();
  return s && isPlayer_ && s->isClient() && ownerSlot_ == s->localSlot();
}

bool NetIdentity::hasAuthority() const {
  NetSession* s = session();
  if (!s) return false;
  if (ownerSlot_ >= 0) return s->localSlot() == ownerSlot_;
  return serverCopy_;
}

NetIdentity* NetIdentity::Find(uint32_t netId) {
  for (NetSession* s : NetSession::All())
    if (NetIdentity* id = s->Find(netId)) return id;
  return nullptr;
}

void NetIdentity::Bind(NetSession* session, uint32_t netId, int owner, bool isPlayer, bool serverCopy) {
  sessionId_ = session->id();
  netId_ = netId;
  ownerSlot_ = owner;
  isPlayer_ = isPlayer;
  serverCopy_ = serverCopy;
  components_.clear();
  uint32_t index = 0;
  // Inactive children count too: messages name a component by this index, so both sides must
  // number the same list.
  for (NetComponent* c : gameObject()->GetComponentsInChildren<NetComponent>(/*includeInactive=*/true)) {
    c->identity_ = this;
    c->index_ = index++;
    c->BindSyncFields();
    components_.push_back(c);
  }
}

void NetIdentity::Unbind() {
  // ownerSlot_ and components_ keep their last values; with sessionId_ at 0, hasAuthority still
  // answers false.
  sessionId_ = 0;
  netId_ = 0;
  isPlayer_ = false;
  serverCopy_ = false;
}

void NetIdentity::OnDestroyCalled() {
  if (NetSession* s = session()) s->IdentityDestroyed(this);
}

}  // namespace tv
