/*
 * Turns a pose, a phase, a weapon and a hat into the line segments and head position of a stick
 * figure. PoseAngles gives the joint angles; EvaluatePose then chains limbs from the hip outwards,
 * adds weapon and headgear, and finally moves everything onto the ground. X runs to the figure's
 * right, Y up and Z forward. The result depends on the arguments alone, as no state is kept
 * between calls. PoseKindFromStateName picks a pose from an animation state's name.
 */
#include "platform/render/StickFigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

namespace tv {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.0f;
constexpr float kThigh = 0.48f, kShin = 0.48f, kUpperArm = 0.30f, kForearm = 0.30f, kTorso = 0.55f;

// Joint angles in degrees. A limb angle of 0 hangs down, 90 points forward, 180 up; a bend turns the lower
// part further (elbows forward, knees backward).
struct Limb {
  // Splay moves the limb outwards, away from the body; a negative value brings it inwards, as when
  // both hands meet on the pick.
  float swing = 0, bend = 0, splay = 0;
};
struct Angles {
  float lean = 0;  // torso, forward positive
  Limb armL, armR, legL, legR;
  float fall = 0;  // whole body turned backwards about the feet (Die)
};

// One full sine cycle per unit of phase, so poses built on it join up where the phase wraps.
float Wave(float phase) { return std::sin(2.0f * kPi * phase); }
// Eases in and out between 0 and 1. The clamp lets callers pass times past the end of a movement,
// which then holds its final value.
float Smooth(float t) { t = std::clamp(t, 0.0f, 1.0f); return t * t * (3.0f - 2.0f * t); }

// Expects p in 0..1. Angles a pose doesn't set keep the defaults: a slight splay and otherwise 0.
Angles PoseAngles(PoseKind pose, float p) {
  Angles a;
  a.armL.splay = a.armR.splay = 8;
  a.legL.splay = a.legR.splay = 3;
  const float s = Wave(p);
  switch (pose) {
    case PoseKind::Idle:
      a.armL.swing = a.armR.swing = 4 + 3 * s;
      a.armL.bend = a.armR.bend = 10;
      break;
    case PoseKind::Walk:
      a.legL.swing = 25 * s; a.legR.swing = -25 * s;
      // A knee bends only while its own leg is behind the body. At p = 0.25 the left leg is
      // straight at 25 and the right one is at -25 with a bend of 25. The arms swing against the
      // legs.
      a.legL.bend = 25 * std::max(0.0f, -s); a.legR.bend = 25 * std::max(0.0f, s);
      a.armL.swing = -20 * s; a.armR.swing = 20 * s;
      a.armL.bend = a.armR.bend = 15;
      break;
    case PoseKind::Run:
      a.lean = 12;
      a.legL.swing = 45 * s; a.legR.swing = -45 * s;
      a.legL.bend = 20 + 60 * std::max(0.0f, -s); a.legR.bend = 20 + 60 * std::max(0.0f, s);
      a.armL.swing = -40 * s + 10; a.armR.swing = 40 * s + 10;
      a.armL.bend = a.armR.bend = 80;
      break;
    case PoseKind::Attack: {  // overhead swing of the right arm, strike at 40 % of the cycle
      // The arm starts raised at 160, passes 90 at p = 0.2, reaches 20 at p = 0.4 and is back at
      // 160 at p = 1, so the cycle repeats without a jump.
      const float strike = p < 0.4f ? Smooth(p / 0.4f) : 1.0f - Smooth((p - 0.4f) / 0.6f);
      a.lean = 12 * strike;
      a.armR.swing = 160 - 140 * strike; a.armR.bend = 20;
      a.armL.swing = 35; a.armL.bend = 40;
      a.legL.swing = 22; a.legR.swing = -18; a.legL.bend = 10;
      break;
    }
    case PoseKind::Mine: {  // both hands on the pick, down swing at 50 %
      const float strike = p < 0.5f ? Smooth(p / 0.5f) : 1.0f - Smooth((p - 0.5f) / 0.5f);
      a.lean = 25 * strike;
      a.armL.swing = a.armR.swing = 170 - 130 * strike;
      a.armL.bend = a.armR.bend = 15;
      a.armL.splay = a.armR.splay = -6;
      a.legL.swing = 15; a.legR.swing = -15; a.legL.bend = a.legR.bend = 15;
      break;
    }
    case PoseKind::Shoot: {
      // Recoil builds up in the last tenth of the cycle: p = 0.95 gives 0.5, a lean of -2 and a
      // right arm at 83.
      const float kick = p > 0.9f ? (p - 0.9f) * 10.0f : 0.0f;
      a.lean = -4 * kick;
      a.armL.swing = 88; a.armL.bend = 5; a.armL.splay = -12;
      a.armR.swing = 80 + 6 * kick; a.armR.bend = 60; a.armR.splay = -5;
      a.legL.swing = 15; a.legR.swing = -12;
      break;
    }
    case PoseKind::Throw: {  // arm back, then over the top and forward at 70 %
      // The arm goes back to -60 at p = 0.5, is at about 88 (straight ahead) at p = 0.7, and holds
      // 140 from p = 0.8 on.
      const float t = p < 0.5f ? -60.0f * Smooth(p / 0.5f) : -60.0f + 200.0f * Smooth((p - 0.5f) / 0.3f);
      a.armR.swing = t; a.armR.bend = 30;
      a.armL.swing = 60; a.armL.bend = 20;
      a.lean = p > 0.5f ? 15 * Smooth((p - 0.5f) / 0.3f) : -8 * Smooth(p / 0.5f);
      a.legL.swing = 20; a.legR.swing = -20;
      break;
    }
    case PoseKind::Cast:
      a.armL.swing = a.armR.swing = 150 + 10 * s;
      a.armL.splay = a.armR.splay = 25;
      a.armL.bend = a.armR.bend = 10;
      a.lean = -5;
      break;
    case PoseKind::Crouch:
    case PoseKind::CrouchShoot:
      a.lean = 25;
      a.legL.swing = 95; a.legL.bend = 150;
      // The right shin ends up at 20 - 110 = -90 degrees, flat behind the knee, which makes the
      // figure kneel.
      a.legR.swing = 20; a.legR.bend = 110;
      if (pose == PoseKind::CrouchShoot) {
        a.armL.swing = 110; a.armL.bend = 5; a.armL.splay = -12;
        a.armR.swing = 100; a.armR.bend = 60; a.armR.splay = -5;
      } else {
        a.armL.swing = a.armR.swing = 40; a.armL.bend = a.armR.bend = 50;
      }
      break;
    case PoseKind::Die: {
      // The fall is over at 60% of the phase and the body lies still after that. At p = 0.3 it's
      // half done, at 44 degrees.
      const float t = Smooth(p / 0.6f);
      a.fall = 88 * t;
      a.armL.swing = a.armR.swing = 20 + 120 * t;
      a.armL.splay = a.armR.splay = 8 + 30 * t;
      a.legL.splay = a.legR.splay = 3 + 10 * t;
      break;
    }
  }
  return a;
}

// Direction of a limb at `swing` degrees with `splay` degrees outwards on side `side` (-1 left, +1 right).
glm::vec3 Dir(float swing, float splay, float side) {
  const float sw = swing * kDeg, sp = splay * kDeg;
  // The result has length 1, so callers scale it by the bone's length. Dir(0, 0, side) is (0, -1,
  // 0) and Dir(90, 0, side) is (0, 0, 1).
  return glm::vec3(side * std::sin(sp), -std::cos(sw) * std::cos(sp), std::sin(sw) * std::cos(sp));
}

// Turns v about the X axis by `deg` (positive tips +Y towards +Z).
glm::vec3 TiltX(glm::vec3 v, float deg) {
  const float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return glm::vec3(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
}

bool Contains(const std::string& haystack, const char* needle) { return haystack.find(needle) != std::string::npos; }

}  // namespace

// Looks for words anywhere in the lower-cased name, and the first matching group wins, so the
// order of the tests is part of the result. "Crouch_Shoot" must meet the crouch test before the
// shoot test, and "RunAttack" becomes Attack. A name without a known word is Idle.
PoseKind PoseKindFromStateName(std::string_view stateName) {
  std::string n(stateName);
  // Goes through unsigned char because std::tolower is undefined for negative values other than
  // EOF.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto any = [&n](std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&n](const char* w) { return Contains(n, w); });
  };
  if (any({"die", "death", "dead"})) return PoseKind::Die;
  if (any({"crouch"})) return any({"attack", "shoot", "fire", "aim"}) ? PoseKind::CrouchShoot : PoseKind::Crouch;
  if (any({"throw", "grenade"})) return PoseKind::Throw;
  if (any({"shoot", "fire", "aim", "bow", "rifle"})) return PoseKind::Shoot;
  if (any({"mine", "dig", "gold"})) return PoseKind::Mine;
  if (any({"attack", "hit", "slash", "swing", "punch", "strike"})) return PoseKind::Attack;
  if (any({"spawn", "cast", "summon", "magic"})) return PoseKind::Cast;
  if (any({"run", "sprint", "charge"})) return PoseKind::Run;
  if (any({"walk", "move"})) return PoseKind::Walk;
  return PoseKind::Idle;
}

// A weapon not listed here counts as melee and keeps the overhead Attack swing.
bool IsRanged(FigureWeapon weapon) {
  switch (weapon) {
    case FigureWeapon::Bow:
    case FigureWeapon::Gun:
    case FigureWeapon::Rifle:
    case FigureWeapon::Shotgun:
    case FigureWeapon::Heavy:
    case FigureWeapon::Pistol:
    case FigureWeapon::Flamer: return true;
    default: return false;
  }
}

PoseKind ResolvePose(PoseKind pose, FigureWeapon weapon) {
  if (pose == PoseKind::Attack && IsRanged(weapon)) return PoseKind::Shoot;
  return pose;
}

// Builds the figure around the hip at the origin, in body order, and places it at the end, so
// weapon and hat can be attached without knowing the ground height.
FigurePose EvaluatePose(PoseKind pose, float phase, FigureWeapon weapon, FigureHat hat) {
  pose = ResolvePose(pose, weapon);
  // A NaN or infinite phase would otherwise spread into every joint position.
  if (!std::isfinite(phase)) phase = 0.0f;
  // Die stops at its last frame; the other poses wrap, so 2.25 becomes 0.25 and -0.25 becomes
  // 0.75.
  phase = pose == PoseKind::Die ? std::clamp(phase, 0.0f, 1.0f) : phase - std::floor(phase);
  const Angles a = PoseAngles(pose, phase);

  FigurePose out;
  auto add = [&out](glm::vec3 from, glm::vec3 to, float radius, bool isWeapon = false) {
    // Segments beyond the array's size are dropped, so what is added last is lost first. The body
    // takes 9, a weapon up to 2 and headgear 1, which makes 12 at most.
    if (out.segmentCount < FigurePose::kMaxSegments)
      out.segments[out.segmentCount++] = FigureSegment{from, to, radius, isWeapon};
  };

  // Legs first with the hip at the origin; the whole figure is lifted onto the ground afterwards.
  const glm::vec3 hip(0.0f);
  glm::vec3 feet[2];
  const Limb* legs[2] = {&a.legL, &a.legR};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    const glm::vec3 joint = hip + glm::vec3(side * 0.09f, 0, 0);
    const glm::vec3 knee = joint + kThigh * Dir(legs[i]->swing, legs[i]->splay, side);
    // The bend is subtracted here and added for the forearm, since knees fold backwards and elbows
    // forwards.
    feet[i] = knee + kShin * Dir(legs[i]->swing - legs[i]->bend, legs[i]->splay, side);
    add(joint, knee, 0.1f);
    add(knee, feet[i], 0.09f);
  }
  const glm::vec3 up = TiltX(glm::vec3(0, 1, 0), a.lean);
  const glm::vec3 neck = hip + kTorso * up;
  add(hip, neck, 0.12f);
  // Leaves a gap of 0.05 between the neck and the underside of the head.
  out.headCentre = neck + (0.05f + out.headRadius) * up;

  glm::vec3 hands[2], forearms[2];
  const Limb* arms[2] = {&a.armL, &a.armR};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    const glm::vec3 shoulder = neck - 0.05f * up + glm::vec3(side * 0.13f, 0, 0);
    // Arm angles are relative to the torso, so the lean turns them too. The legs aren't tilted,
    // which keeps the feet in place when the body leans.
    const glm::vec3 elbow = shoulder + kUpperArm * TiltX(Dir(arms[i]->swing, arms[i]->splay, side), a.lean);
    forearms[i] = TiltX(Dir(arms[i]->swing + arms[i]->bend, arms[i]->splay, side), a.lean);
    hands[i] = elbow + kForearm * forearms[i];
    add(shoulder, elbow, 0.085f);
    add(elbow, hands[i], 0.075f);
  }

  // Most weapons sit in the right hand and follow the forearm, so the pose aims them. Bow and
  // shield use the left hand instead.
  const glm::vec3 hand = hands[1], along = forearms[1];
  const glm::vec3 forward = TiltX(glm::vec3(0, 0, 1), a.lean);
  switch (weapon) {
    case FigureWeapon::None: break;
    case FigureWeapon::Sword: add(hand, hand + 0.8f * along, 0.05f, true); break;
    case FigureWeapon::Spear: add(hand - 0.5f * along, hand + 1.2f * along, 0.04f, true); break;
    case FigureWeapon::Gun: add(hand - 0.1f * along, hand + 0.6f * along, 0.07f, true); break;
    case FigureWeapon::Rifle: add(hand - 0.25f * along, hand + 0.95f * along, 0.06f, true); break;
    case FigureWeapon::Shotgun: add(hand - 0.1f * along, hand + 0.55f * along, 0.1f, true); break;
    case FigureWeapon::Heavy:
      add(hand - 0.3f * along, hand + 0.9f * along, 0.09f, true);
      add(hand + 0.1f * along - 0.12f * up, hand + 0.1f * along - 0.3f * up, 0.12f, true);
      break;
    case FigureWeapon::Pistol: add(hand, hand + 0.25f * along, 0.06f, true); break;
    case FigureWeapon::Flamer: {
      add(hand - 0.1f * along, hand + 0.7f * along, 0.06f, true);
      const glm::vec3 back = neck - 0.5f * kTorso * up - 0.3f * forward;
      add(back - 0.2f * up, back + 0.25f * up, 0.17f, true);
      break;
    }
    case FigureWeapon::Staff: add(hand - 0.9f * up, hand + 0.9f * up, 0.05f, true); break;
    case FigureWeapon::Pickaxe: {
      const glm::vec3 head = hand + 0.55f * along;
      // Perpendicular to both the handle and the X axis. The tiny offset keeps normalize away from
      // a zero vector when the forearm points along X.
      const glm::vec3 across = glm::normalize(glm::cross(along, glm::vec3(1, 0, 0)) + glm::vec3(0, 1e-4f, 0));
      add(hand, head, 0.04f, true);
      add(head - 0.25f * across, head + 0.25f * across, 0.05f, true);
      break;
    }
    case FigureWeapon::Bow: add(hands[0] - 0.55f * up, hands[0] + 0.55f * up, 0.04f, true); break;
    case FigureWeapon::Shield: add(hands[0], hands[0] + 0.08f * forward, 0.36f, true); break;
  }
  // Headgear, in the weapon's colour: a helmet is a wide flat dome over the head, a cap a brim to the front.
  if (hat == FigureHat::Helmet) {
    // The radius is a little larger than the head's, so the dome shows around it.
    add(out.headCentre + 0.1f * out.headRadius * up, out.headCentre + 0.8f * out.headRadius * up,
        out.headRadius * 1.1f, true);
  } else if (hat == FigureHat::Cap) {
    const glm::vec3 brim = out.headCentre + 0.55f * out.headRadius * up;
    add(brim, brim + 0.32f * forward, 0.07f, true);
  }

  // Feet on the ground, then the fall about the feet, then nothing below the ground.
  const float lift = -std::min(feet[0].y, feet[1].y);
  // The lift has to come before the turn: the rotation is about the origin, which is at the hip
  // until the lift puts it at ground level. The negative angle tips the body backwards.
  auto place = [&](glm::vec3 v) { return TiltX(v + glm::vec3(0, lift, 0), -a.fall); };
  float lowest = 0.0f;
  for (int i = 0; i < out.segmentCount; ++i) {
    out.segments[i].a = place(out.segments[i].a);
    out.segments[i].b = place(out.segments[i].b);
  }
  out.headCentre = place(out.headCentre);
  // A body lying down has its centre lines near y = 0, so its thickness would sink into the
  // ground. The lowest point, radii included, decides how far to raise it.
  if (a.fall > 0.0f) {
    lowest = out.headCentre.y - out.headRadius;
    for (int i = 0; i < out.segmentCount; ++i)
      lowest = std::min({lowest, out.segments[i].a.y - out.segments[i].radius, out.segments[i].b.y - out.segments[i].radius});
    if (lowest < 0.0f) {
      // `lowest` is negative, so subtracting it raises the figure. Segments and head move by the
      // same amount, which keeps the pose intact.
      for (int i = 0; i < out.segmentCount; ++i) {
        out.segments[i].a.y -= lowest;
        out.segments[i].b.y -= lowest;
      }
      out.headCentre.y -= lowest;
    }
  }
  return out;
}

}  // namespace tv
