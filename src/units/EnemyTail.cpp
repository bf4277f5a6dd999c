/*
 * Lets tail segments catch up by jumps, paced by a timer on the head that its segments share.
 * Whichever segment first finds itself too far behind jumps and resets the timer, which makes the
 * others wait.
 */
#include "units/EnemyTail.h"

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(EnemyTailMain, Component) { t.Field("LastTailTime", &EnemyTailMain::LastTailTime); }

void EnemyTailMain::Update() { LastTailTime += Time::deltaTime(); }

TV_COMPONENT(EnemyTail, Component) {
  t.Field("_head", &EnemyTail::_head);
  t.Field("_tailMain", &EnemyTail::_tailMain);
  t.Field("_maxDist", &EnemyTail::_maxDist);
}

// Detached in place; as a child it would be carried along by its parent.
void EnemyTail::Start() { transform()->SetParent(nullptr, true); }

void EnemyTail::Update() {
  const Transform* head = _head.get();
  if (!head) {
    Object::Destroy(gameObject());
    return;
  }
  EnemyTailMain* main = _tailMain.get();
  if (!main) return;
  if (glm::distance(transform()->position(), head->position()) > _maxDist && main->LastTailTime > Spacing) {
    transform()->SetPosition(head->position());
    main->LastTailTime = 0.f;
  }
}

}  // namespace tv
