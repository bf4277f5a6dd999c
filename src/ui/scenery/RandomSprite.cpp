/*
 * Start picks an index into the clean pictures and keeps it, so that SetBloody can later find the
 * matching entry in the second list.
 */
#include "ui/scenery/RandomSprite.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(RandomSprite, Component) {
  t.Field("_spriteRenderer", &RandomSprite::_spriteRenderer);
  t.Field("_sprites", &RandomSprite::_sprites);
  t.Field("_spritesBloody", &RandomSprite::_spritesBloody);
  t.Method("SetBloody", &RandomSprite::SetBloody);
}

void RandomSprite::Start() {
  if (_sprites.empty()) {
    Debug::LogWarning("RandomSprite '" + name() + "': no pictures");
    return;
  }
  // The upper bound is exclusive: three pictures give 0, 1 or 2.
  _index = Random::Range(0, static_cast<int>(_sprites.size()));
  if (SpriteRenderer* r = _spriteRenderer.get()) r->sprite = _sprites[_index];
}

// Before Start has run the index is still 0, so twin 0 is used. With three pictures but two twins,
// index 2 logs a warning and the clean picture stays.
void RandomSprite::SetBloody() {
  if (_index < 0 || _index >= static_cast<int>(_spritesBloody.size())) {
    Debug::LogWarning("RandomSprite '" + name() + "': no bloody twin for picture " + std::to_string(_index));
    return;
  }
  if (SpriteRenderer* r = _spriteRenderer.get()) r->sprite = _spritesBloody[_index];
}

}  // namespace tv
