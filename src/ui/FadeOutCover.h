#pragma once
// FadeOutCover: a full-screen cover (the black loading covers) that, each time it is shown, stays opaque for a
// moment, fades out and hides itself. It fades the CanvasGroup on its object, which stops the pointer only while
// the cover is opaque.
#include "platform/core/Component.h"

namespace tv {

class FadeOutCover : public Component {
 public:
  /// Seconds fully opaque after being shown (unscaled time, so a paused game cannot leave the screen black).
  float holdSeconds = 0.f;
  /// Seconds of the fade from opaque to clear; 0 hides it at once after the hold.
  float fadeSeconds = 0.5f;

  void OnEnable() override;
  void Update() override;

 private:
  void SetAlpha(float alpha) const;
  void SetBlocking(bool blocking) const;
  float shownFor_ = 0.f;
};

}  // namespace tv
