/*
 * Stores each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain. Nothing is cached, so moving a parent moves its descendants at once, and
 * every world read costs time in proportion to depth. World setters convert back into the parent's
 * space before storing. The parent pointer and the parent's child list describe the same link and
 * have to change together, as SetParent and DetachFromParent do.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/Reflection.h"

namespace tv {

glm::quat EulerToQuat(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  // Z first, then X, then Y.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
  const glm::quat q = glm::normalize(qIn);
  const glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[col][row]. Row 1, column 2 holds -sin(x).
  float sx = -m[2][1];
  // Rounding can push the value slightly past 1, for which asin returns NaN.
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx), y, z;
  // The limit lies at about 89.2 degrees of X. Beyond it cos(x) is close to 0, and so are all four
  // matrix cells read below, which leaves their angles to rounding noise.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put all of the remaining turn on Y
    // With z taken as 0 the first column is (cos y, 0, -sin y), which yields y directly.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // Brings an angle into 0 up to 360: -90 becomes 270. Values from 359.9995 up become 0, so a tiny
  // negative angle such as -0.0002 reads as 0 and not as nearly a full turn.
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.f);
    if (deg < 0) deg += 360.f;
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = EulerToQuat(d); }

glm::mat4 Transform::localToWorldMatrix() const {
  // The rightmost factor acts first: scale, then rotation, then translation, and after that the
  // parent's matrix.
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.f)) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& q) {
  // The inverse parent rotation cancels the one that rotation() multiplies in front; normalising
  // keeps rounding errors from building up over many turns.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

// A plain product per axis that leaves rotations out, so it is only approximate when a turned
// child sits under a parent with unequal scales.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetForward(const glm::vec3& dir) {
  if (glm::dot(dir, dir) < 1e-12f) return;
  LookAt(position() + dir);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  // Self turns the offset but does not scale it: moving by 1 covers one world unit at any object
  // scale.
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat q = EulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; on the left, as below, about the
  // world's axes.
  if (space == Space::Self)
    localRotation_ = glm::normalize(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space space) {
  if (glm::dot(axis, axis) < 1e-12f) return;
  const glm::quat q = glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
  if (space == Space::Self)
    localRotation_ = glm::normalize(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
  if (glm::dot(axis, axis) < 1e-12f) return;
  const glm::quat q = glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
  // Swings the offset from the point, then turns the object by the same amount so it keeps its
  // side towards the point. An object at (1,0,0) turned 90 degrees about Y around the origin lands
  // at (0,0,-1).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 f = worldPoint - position();
  if (glm::dot(f, f) < 1e-12f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
  // Reached when both worldUp and the view direction lie along Z, so that neither cross product
  // gives a side axis.
  if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  // The columns are the images of X, Y and Z, so forward() then returns f.
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::LookAt(const Transform* target, const glm::vec3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would close a loop, and the walks up the chain would
  // never end. Passing the current parent changes nothing, sibling order included.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // World values depend on parent_, so they have to be read before the link changes.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Divides out the new parent's scale: world scale 2 under a parent of 4 becomes 0.5 locally.
    // On an axis where the parent's scale is 0 the world value is stored as it is.
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
  }
  GameObject* go = gameObject();
  // The active state depends on the ancestors as well, so it is passed on again after the move; a
  // root counts as having an active parent.
  go->PropagateActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < static_cast<int>(children_.size()) ? children_[index] : nullptr;
}

// Searches depth first and goes back: if the first "Body" has no "Head", a later sibling also
// named "Body" is still tried. An empty path returns this transform, and "Body/" finds the same as
// "Body".
Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Transform*>(this);
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Transform* child : children_) {
    if (!child->IsAlive() || child->gameObject()->name() != head) continue;
    if (rest.empty()) return child;
    if (Transform* t = child->Find(rest)) return t;
  }
  return nullptr;
}

// Counts a transform as a child of itself, which SetParent's loop check relies on.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Taken out first, so the index refers to the final order: moving A to 1 in [A, B, C] gives [B,
  // A, C]. The clamp then turns a too large index into the last place.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

TV_COMPONENT(Transform, Component) {}

}  // namespace tv
