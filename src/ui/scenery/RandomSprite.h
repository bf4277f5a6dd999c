#pragma once
// Shows a random picture of `_sprites` when it starts; `SetBloody` swaps in its bloody twin.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace tv {

class RandomSprite : public Component {
 public:
  Handle<SpriteRenderer> _spriteRenderer;
  std::vector<SpritePtr> _sprites;
  /// Same length as `_sprites`: entry i is the bloody twin of picture i.
  std::vector<SpritePtr> _spritesBloody;
  int _index = 0;

  void Start() override;
  /// Shows the bloody twin of the picture chosen at start (a melee weapon from its second swing on).
  void SetBloody();
};

}  // namespace tv
