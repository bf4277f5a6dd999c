#pragma once
// HUDFPS: the frame-rate meter. Every `updateInterval` seconds of game time it shows the average real-time frame
// rate of the frames in that interval ("24.00 FPS": red below 10, yellow below 30, green otherwise) and publishes
// it in `fps`, which the wizards test before summoning (only above 14). A frame without game time (a paused game)
// counts nothing, so the average stays a number; `fps` keeps its last value between measurements and scenes.
#include "platform/core/Component.h"

namespace tv {

class Text;

class HUDFPS : public Component {
 public:
  /// Seconds of game time per measurement.
  float updateInterval = 0.5f;
  /// Sum of the per-frame rates of the current interval.
  float accum = 0.f;
  /// Frames counted in the current interval.
  int frames = 0;
  /// Game time left in the current interval.
  float timeleft = 0.f;
  /// The display; the label on the same object when unset.
  Handle<Text> _text;
  /// The last measured average; 0 until the first interval has passed.
  static inline float fps = 0.f;

  void Start() override;
  void Update() override;
};

}  // namespace tv
