#pragma once
// SetEnemyHouseGameImage: in the castle battle, the enemy house shows the picture of the location last pressed on
// the map; with none pressed in this run it keeps its template's picture.
#include "platform/core/Component.h"

namespace tv {

class SpriteRenderer;

class SetEnemyHouseGameImage : public Component {
 public:
  Handle<SpriteRenderer> _spriteRenderer;

 protected:
  void Start() override;
};

}  // namespace tv
