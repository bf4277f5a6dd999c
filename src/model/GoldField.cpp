/*
 * Places each pile at its own random offset in x and z, at the field's own height, and turns it
 * about the vertical axis.
 */
#include "model/GoldField.h"

#include "model/GameFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(GoldField, Component) { t.Field("radius", &GoldField::radius); }

void GoldField::CreateGold() {
  for (int i = 0; i < PileCount; ++i) {
    const glm::vec3 at = transform()->position();
    // Independent draws fill a square, not a circle: with radius 20 a corner pile lies about 28
    // units away.
    const float dx = Random::Range(-radius, radius);
    const float dz = Random::Range(-radius, radius);
    GameObject* pile = GameFactory::CreateGameObject("Game/Gold/Gold0", glm::vec3(at.x + dx, at.y, at.z + dz));
    if (pile) pile->transform()->Rotate(glm::vec3(0.f, static_cast<float>(Random::Range(0, 360)), 0.f));
  }
}

}  // namespace tv
