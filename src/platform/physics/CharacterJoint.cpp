/*
 * Copies the swing and twist limits, in degrees and unclamped, into the joint definition and
 * exposes both as reflected fields.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/core/Reflection.h"

namespace tv {

void CharacterJoint::Describe(JointDef& def) const {
  def.kind = JointKind::Character;
  def.swingLimit = swingLimit;
  def.twistLimit = twistLimit;
}

TV_COMPONENT(CharacterJoint, Joint) {
  t.Field("swingLimit", &CharacterJoint::swingLimit);
  t.Field("twistLimit", &CharacterJoint::twistLimit);
}

}  // namespace tv
