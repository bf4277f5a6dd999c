/*
 * Removes a castle piece once its lives run out, first placing the unrotated fracture prefab at
 * its position if one is set.
 */
#include "multiplayer/seams/Castle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"

namespace tv {

TV_COMPONENT(Castle, Component) {
  t.Field("lives", &Castle::lives);
  t.Field("size", &Castle::size);
  t.Field("fracture", &Castle::fracture);
  t.Field("_victoryOnDestroy", &Castle::_victoryOnDestroy);
}

void Castle::CheckLives() {
  if (lives > 0.f) return;
  // An overshoot such as -15 reads as 0 from here on.
  lives = 0.f;
  if (fracture) Instantiate(fracture, transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
  Object::Destroy(gameObject());
}

}  // namespace tv
