/*
 * Averages the per-frame rates of an interval and publishes the result in the static fps, which
 * the run report reads as well. Start picks the label and sets the first countdown, which Update
 * runs down and renews.
 */
#include "ui/HUDFPS.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(HUDFPS, Component) {
  t.Field("updateInterval", &HUDFPS::updateInterval);
  t.Field("_text", &HUDFPS::_text);
}

void HUDFPS::Start() {
  Text* own = GetComponent<Text>();
  // Required even when _text is set: without it the component switches itself off and fps is not
  // measured.
  if (!own) {
    Debug::Log("UtilityFramesPerSecond needs a Text component!");
    SetEnabled(false);
    return;
  }
  if (!_text) _text = own;
  timeleft = updateInterval;
}

void HUDFPS::Update() {
  const float dt = Time::deltaTime();
  if (!(dt > 0.f)) return;  // a paused frame has no rate to add
  timeleft -= dt;
  // Multiplying by the time scale gives the real rate: at scale 2, a real frame of 1/30 s has dt
  // 1/15, and 2 × 15 is 30.
  accum += Time::timeScale() / dt;
  ++frames;
  if (timeleft > 0.f) return;
  fps = accum / static_cast<float>(frames);
  if (Text* label = _text.get()) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f FPS", fps);
    label->text = shown;
    label->color = fps < 10.f ? Color(1.f, 0.f, 0.f, 1.f) : fps < 30.f ? Color(1.f, 0.92f, 0.016f, 1.f) : Color(0.f, 1.f, 0.f, 1.f);
  }
  timeleft = updateInterval;
  accum = 0.f;
  frames = 0;
}

TV_RUN_REPORT(950, "fps", [] {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f", HUDFPS::fps);
  return std::string(shown);
});

}  // namespace tv
