/*
 * Replaces one renderer's sprite at start with the picture named by GameModel::EnemyHouseSprite,
 * which must therefore be set before this object starts.
 */
#include "campaign/SetEnemyHouseGameImage.h"

#include "model/GameModel.h"
#include "platform/core/Reflection.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace tv {

TV_COMPONENT(SetEnemyHouseGameImage, Component) {
  t.Field("_spriteRenderer", &SetEnemyHouseGameImage::_spriteRenderer);
}

void SetEnemyHouseGameImage::Start() {
  if (GameModel::EnemyHouseSprite.empty()) return;
  SpriteRenderer* renderer = _spriteRenderer.get();
  if (!renderer) return;
  // A failed load leaves the template's picture in place.
  if (SpritePtr picture = SpriteLibrary::Load(GameModel::EnemyHouseSprite)) renderer->sprite = std::move(picture);
}

}  // namespace tv
