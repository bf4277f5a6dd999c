/*
 * Steps an index through the pictures whenever the timer passes the frame time; Update moves the
 * index and Show writes the sprite.
 */
#include "ui/scenery/AnimatedSprite.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

TV_COMPONENT(AnimatedSprite, Component) {
  t.Field("_spriteRenderer", &AnimatedSprite::_spriteRenderer);
  t.Field("_sprites", &AnimatedSprite::_sprites);
  t.Field("_timePerFrame", &AnimatedSprite::_timePerFrame);
  t.Field("_pingPong", &AnimatedSprite::_pingPong);
}

void AnimatedSprite::Update() {
  _timer += Time::deltaTime();
  if (_timer <= _timePerFrame) return;
  // The excess is dropped, so a long frame still advances one step only.
  _timer = 0.f;
  const int count = static_cast<int>(_sprites.size());
  if (rising_) {
    ++_index;
    if (_index < count) Show();
    else if (_pingPong) rising_ = false;  // the index stays one past the last picture
    else _index = 0;
  } else {
    // With 3 pictures the way down starts from index 3, showing 2, 1, 0.
    --_index;
    if (_index >= 0) {
      Show();
    } else {
      _index = 0;
      rising_ = true;
    }
  }
}

void AnimatedSprite::Show() {
  if (_index >= static_cast<int>(_sprites.size())) return;
  if (SpriteRenderer* r = _spriteRenderer.get()) r->sprite = _sprites[_index];
}

}  // namespace tv
