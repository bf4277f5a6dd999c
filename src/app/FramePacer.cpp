/*
 * Sleeps until a running deadline that advances by one period per frame.
 */
#include "app/FramePacer.h"

#include <thread>

namespace tv::app {

void FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    // Counted from the deadline, not the wake-up, so oversleeping does not add up.
    next_ += period_;
  } else {
    next_ = now + period_;
  }
}

}  // namespace tv::app
