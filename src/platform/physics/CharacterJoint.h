// CharacterJoint: a ball and socket with limits, for ragdoll limbs: the limb swings within a cone
// about `axis` and twists about it.
#pragma once

#include "platform/physics/Joint.h"

namespace tv {

class CharacterJoint final : public Joint {
 public:
  float swingLimit = 45.0f;  ///< half-angle of the swing cone, degrees (0 .. 180)
  float twistLimit = 20.0f;  ///< twist either way about the axis, degrees (0 .. 180)

 protected:
  void Describe(JointDef& def) const override;
};

}  // namespace tv
