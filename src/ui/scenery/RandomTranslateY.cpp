/*
 * The draw is added to the position the object already has, so placed heights are varied, not
 * replaced.
 */
#include "ui/scenery/RandomTranslateY.h"

#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(RandomTranslateY, Component) {
  t.Field("_min", &RandomTranslateY::_min);
  t.Field("_max", &RandomTranslateY::_max);
}

void RandomTranslateY::Start() { transform()->Translate(glm::vec3(0, Random::Range(_min, _max), 0)); }

}  // namespace tv
