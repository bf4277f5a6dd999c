#include "ui/FadeOutCover.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace tv {

TV_COMPONENT(FadeOutCover, Component) {
  t.Field("holdSeconds", &FadeOutCover::holdSeconds);
  t.Field("fadeSeconds", &FadeOutCover::fadeSeconds);
}

void FadeOutCover::OnEnable() {
  shownFor_ = 0.f;
  SetAlpha(1.f);
  SetBlocking(true);
}

void FadeOutCover::Update() {
  shownFor_ += Time::unscaledDeltaTime();
  const float fading = shownFor_ - std::max(holdSeconds, 0.f);
  if (fading < 0.f) return;
  SetBlocking(false);  // once it fades the player sees the screen again, and may use it
  if (!(fadeSeconds > 0.f) || fading >= fadeSeconds) {
    SetAlpha(1.f);  // opaque again for the next time it is shown
    gameObject()->SetActive(false);
    return;
  }
  SetAlpha(1.f - fading / fadeSeconds);
}

void FadeOutCover::SetAlpha(float alpha) const {
  if (auto* group = GetComponent<CanvasGroup>()) group->alpha = alpha;
}

void FadeOutCover::SetBlocking(bool blocking) const {
  if (auto* group = GetComponent<CanvasGroup>()) group->blocksRaycasts = blocking;
}

}  // namespace tv
