/*
 * Keeps one process-wide record of the drawable area and its dpi, which the setters hold above
 * zero.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace tv {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96.f;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int w, int h) {
  State().width = std::max(w, 1);
  State().height = std::max(h, 1);
}

void Screen::SetDpi(float dotsPerInch) {
  // NaN fails this comparison too, so the last good value stays.
  if (dotsPerInch > 0.f) State().dpi = dotsPerInch;
}

void Screen::Reset() {
  State() = ScreenState{};
  sleepTimeout = SystemSetting;
}

}  // namespace tv
