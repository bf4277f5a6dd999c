/*
 * Breaks a castle piece once its lives run out: CheckLives spawns the replacements, may declare
 * victory, then destroys the piece.
 */
#include "model/Castle.h"

#include "model/GameFactory.h"
#include "model/Manager.h"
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
  // Overkill is cut off, so a piece left at -15 does not lower its side's sum.
  lives = 0.f;
  Transform* piece = transform();
  const glm::vec3 at = piece->position();
  if (fracture) {
    // Gates keep their broken version square to the world; other pieces turn it with their own heading.
    const std::string& name = gameObject()->name();
    const bool unturned = name == "Castle gate" || name == "1";
    const glm::quat turn = unturned ? glm::quat(1.f, 0.f, 0.f, 0.f)
                                    : EulerToQuat(glm::vec3(0.f, piece->eulerAngles().y, 0.f));
    Instantiate(fracture, at, turn);
  }
  // Only the explosion is raised: for a piece at height 1 it appears at 4, while the broken
  // version stands at 1.
  GameFactory::CreateGameObject("Game/Explosion", at + glm::vec3(0.f, ExplosionHeight, 0.f));
  if (_victoryOnDestroy && gameObject()->CompareTag("Enemy Castle")) Manager::DeclareVictory();
  Destroy(gameObject());
}

}  // namespace tv
