/*
 * Passes the hinge's limit on as the definition's twist limit, in degrees either way.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Reflection.h"

namespace tv {

void HingeJoint::Describe(JointDef& def) const {
  def.kind = JointKind::Hinge;
  def.twistLimit = limit;
}

TV_COMPONENT(HingeJoint, Joint) { t.Field("limit", &HingeJoint::limit); }

}  // namespace tv
