#pragma once
// Holds the window's frames to a steady rate: after each frame it sleeps out what is left of the frame's period
// instead of starting the next one at once, so a still screen costs almost no processor time.
#include <chrono>

namespace tv::app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;

  /// `period`: the shortest time one frame may take (1/60 s for 60 frames a second).
  explicit FramePacer(Duration period) : period_(period), next_(Clock::now() + period) {}

  /// Sleeps until the current frame's period is over. A frame that ran late starts the count afresh, so a slow
  /// stretch is not followed by a burst of unpaced frames.
  void Wait();

  Duration period() const { return period_; }

 private:
  Duration period_;
  Clock::time_point next_;
};

}  // namespace tv::app
