// HingeJoint: turns about `axis` only, within ±limit degrees.
#pragma once

#include "platform/physics/Joint.h"

namespace tv {

class HingeJoint final : public Joint {
 public:
  float limit = 90.0f;  ///< degrees either way (0 .. 180)

 protected:
  void Describe(JointDef& def) const override;
};

}  // namespace tv
