#include "ui/EnableTabOnLevel.h"

#include "model/GameModel.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(EnableTabOnLevel, Component) { t.Field("_neededLevel", &EnableTabOnLevel::_neededLevel); }

void EnableTabOnLevel::Start() {
  if (GameModel::Level() >= _neededLevel) return;
  if (auto* button = GetComponent<Button>()) button->interactable = false;
  const Color locked(1.f, 1.f, 1.f, LockedAlpha);
  // The tab's own backdrop keeps its colour; the icons and frames on it dim.
  for (Image* image : GetComponentsInChildren<Image>(true))
    if (image->gameObject() != gameObject()) image->color = locked;
  for (Text* label : GetComponentsInChildren<Text>(true)) label->color = locked;
}

}  // namespace tv
