/*
 * Stateless checks and number conversions for the two-player battle. The conversions report
 * failure through an error code rather than an exception, and each formatter then falls back to a
 * zero text.
 */
#include "multiplayer/TwoPlayerRules.h"

#include <charconv>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace tv {

// For a player at x = -10 with the margin of 2, a hit at -5 gives 0, at -1 gives 2 and at exactly
// -2 gives -1. A NaN fails every comparison and also gives -1.
int TwoPlayerRules::WrongHalf(float playerX, float hitX) {
  if (playerX < 0.f) return hitX < -kHalfMargin ? 0 : (hitX > -kHalfMargin ? 2 : -1);
  if (playerX > 0.f) return hitX > kHalfMargin ? 0 : (hitX < kHalfMargin ? 1 : -1);
  return -1;
}

bool TwoPlayerRules::Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool TwoPlayerRules::OnBattleGround(const glm::vec3& point) {
  // Near 1e6 a float still resolves steps of 0.0625, so the lift of 50 and the tolerance of 1
  // below keep their meaning.
  if (!Finite(point) || std::abs(point.x) > 1e6f || std::abs(point.y) > 1e6f || std::abs(point.z) > 1e6f) return false;
  constexpr float kAbove = 50.f;
  RaycastHit hit;
  if (!Physics::Raycast(point + glm::vec3(0.f, kAbove, 0.f), glm::vec3(0.f, -1.f, 0.f), hit, kAbove + 1.f)) return false;
  // A ray 51 long from 50 above accepts distances from 49 to 51. A roof met at 30 hides the ground
  // and fails the test.
  return hit.distance >= kAbove - 1.f && hit.collider && hit.collider->gameObject()->CompareTag(kBattleGround);
}

GameObject* TwoPlayerRules::FindObject(std::string_view name) {
  if (GameObject* go = GameObject::Find(name)) return go;
  for (Transform* t : FindObjectsOfType<Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

bool TwoPlayerRules::ParseDecimal(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // Requiring p == end rejects trailing text such as "12a"; an overflow sets ec.
  return ec == std::errc() && p == end;
}

std::string TwoPlayerRules::Shortest(float v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

std::string TwoPlayerRules::Whole(float v) {
  if (!std::isfinite(v)) return "0";
  const double t = std::trunc(static_cast<double>(v));
  char buf[48];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::fixed, 0);
  std::string s = ec == std::errc() ? std::string(buf, p) : std::string("0");
  // A value such as -0.4 truncates to negative zero, which prints as "-0".
  return s == "-0" ? "0" : s;
}

std::string TwoPlayerRules::OneDecimal(float v) {
  char buf[48];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 1);
  return ec == std::errc() ? std::string(buf, p) : std::string("0.0");
}

}  // namespace tv
