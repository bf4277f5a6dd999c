#pragma once
// A flip-book: steps through `_sprites` every `_timePerFrame` seconds, looping or ping-ponging.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace tv {

class AnimatedSprite : public Component {
 public:
  Handle<SpriteRenderer> _spriteRenderer;
  std::vector<SpritePtr> _sprites;
  float _timePerFrame = 0.1f;
  bool _pingPong = false;
  int _index = 0;
  float _timer = 0.f;
  bool rising() const { return rising_; }
  void Update() override;

 private:
  void Show();
  bool rising_ = true;
};

}  // namespace tv
