/*
 * Sets only the joint's kind; it adds no limits or fields.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/core/Reflection.h"

namespace tv {

void FixedJoint::Describe(JointDef& def) const { def.kind = JointKind::Fixed; }

TV_COMPONENT(FixedJoint, Joint) {}

}  // namespace tv
