#pragma once
// Stand-in for the frame counter until it is built: the frame rate the wizards read before summoning.

namespace tv {

class HUDFPS {
 public:
  static inline float fps = 60.f;
};

}  // namespace tv
