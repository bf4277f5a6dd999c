// FixedJoint: holds this object's Rigidbody rigidly to the connected body (or the world).
#pragma once

#include "platform/physics/Joint.h"

namespace tv {

class FixedJoint final : public Joint {
 protected:
  void Describe(JointDef& def) const override;
};

}  // namespace tv
