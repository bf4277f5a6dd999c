#include "ui/Inertia.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <glm/common.hpp>

#include "model/GameModel.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunReport.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/SniperRecoil.h"

namespace tv {

TV_COMPONENT(Inertia, Component) {
  t.Field("lerpSpeed", &Inertia::lerpSpeed);
  t.Field("refObject", &Inertia::refObject);
  t.Field("_minXPos", &Inertia::_minXPos);
  t.Field("_maxXPos", &Inertia::_maxXPos);
  t.Field("_minZPos", &Inertia::_minZPos);
  t.Field("_maxZPos", &Inertia::_maxZPos);
}

namespace {
// The drag zone leaves out the left tenth (the unit buttons) and the top 15 % (the bar) of the screen.
constexpr float kLeftStrip = 0.1f;
constexpr float kTopStrip = 0.85f;
// Within this much of either sideways marker every drag frame restarts the averaged speed, so the glide dies there.
constexpr float kNoGlideMargin = 100.f;
// Neither the tap that entered an action mode nor the first moments of the scene drag the camera.
constexpr float kDragDeadTime = 0.2f;
constexpr float kNearEnemyCastle = 7.f;
constexpr float kNearPlayerCastle = 10.f;

// Action modes: the view sinks back to this height at kSinkSpeed once the recoil has rested for kDragDeadTime.
constexpr float kActionTop = 25.f;
constexpr float kSinkSpeed = 30.f;
constexpr float kPitchHigh = 10.f;  // degrees, at or above kPitchLowHeight + kPitchSpan
constexpr float kPitchRange = 40.f;
constexpr float kPitchSpan = 5.f;

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

glm::vec2 Inertia::PointerPosition() {
  return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

bool Inertia::PointerWentDown() {
  return (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) || Input::GetMouseButtonDown(0);
}

bool Inertia::OutsideDragZone(glm::vec2 p) {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return p.x / w <= kLeftStrip || p.y / h >= kTopStrip;
}

bool Inertia::CameraNearEnemyCastle() const {
  return _maxXPos && transform()->position().x > _maxXPos->position().x - kNearEnemyCastle;
}

bool Inertia::CameraNearPlayerCastle() const {
  return _minXPos && transform()->position().x < _minXPos->position().x + kNearPlayerCastle;
}

void Inertia::Start() {
  dragging = false;
  Instance = this;
}

bool Inertia::HasScene() {
  if (refObject && _minXPos && _maxXPos && _minZPos && _maxZPos) return true;
  if (!loggedMissing_)
    Debug::LogError("Inertia on \"" + name() + "\": refObject or a boundary marker is not set; the camera stays put");
  loggedMissing_ = true;
  return false;
}

void Inertia::Update() {
  if (!HasScene()) return;
  const bool outside = OutsideDragZone(PointerPosition());
  if (useMouseAxes)
    MouseInput(outside);
  else
    TouchInput(outside);
  if (Time::timeSinceLevelLoad() < GameModel::FPSModeStartTime + kDragDeadTime) {
    speed = glm::vec3(0.f);
    avgSpeed = glm::vec3(0.f);
  }
  const glm::vec3 cam = transform()->position();
  if (GameModel::FPSMode)
    ActionMove(cam);
  else if (useMouseAxes)
    SpectatorMoveMouse(cam);
  else
    SpectatorMove(cam);
}

void Inertia::TouchInput(bool outside) {
  const float dt = Time::deltaTime();
  if (PointerWentDown() && !outside) dragging = true;
  if (Input::touchCount() == 1 && dragging && !outside) {
    theTouch = Input::GetTouch(0);
    speed = glm::vec3(theTouch.deltaPosition.x, theTouch.deltaPosition.y, 0.f);
    const float x = transform()->position().x;
    if (x < _minXPos->position().x + kNoGlideMargin) avgSpeed = glm::vec3(0.f);
    if (x > _maxXPos->position().x - kNoGlideMargin) avgSpeed = glm::vec3(0.f);
    avgSpeed = glm::mix(avgSpeed, speed, Clamp01(dt));
    return;
  }
  // The finger lifted or left the zone: the glide takes over from the averaged speed.
  if ((Input::touchCount() == 0 || outside) && dragging) {
    speed = avgSpeed;
    dragging = false;
  }
  speed = glm::mix(speed, glm::vec3(0.f), Clamp01(dt));
}

void Inertia::MouseInput(bool outside) {
  const float dt = Time::deltaTime();
  if (Input::GetMouseButtonUp(0) || outside) dragging = false;
  if (Input::GetMouseButtonDown(0) && !outside) dragging = true;
  if (Input::GetMouseButton(0) && dragging) {
    speed = glm::vec3(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), 0.f);
    avgSpeed = glm::mix(avgSpeed, speed, Clamp01(5.f * dt));
    return;
  }
  if (!Input::GetMouseButton(0) && dragging) {
    speed = avgSpeed;
    dragging = false;
  }
  speed = glm::mix(speed, glm::vec3(0.f), Clamp01(lerpSpeed * dt));
}

void Inertia::SpectatorMove(glm::vec3 cam) {
  const float minX = _minXPos->position().x, maxX = _maxXPos->position().x;
  const float minZ = _minZPos->position().z, maxZ = _maxZPos->position().z;
  // Against the finger. The depth test looks ten times further ahead than the move goes.
  const float nextX = cam.x - 0.1f * speed.x;
  if (nextX > minX && nextX < maxX) refObject->Translate({-0.1f * speed.x, 0.f, 0.f}, Space::Self);
  const float nextZ = cam.z - 0.1f * speed.y;
  if (nextZ > minZ && nextZ < maxZ) refObject->Translate({0.f, -0.01f * speed.y, -0.01f * speed.y}, Space::Self);

  // A camera found past a sideways marker while still pushed outwards goes back onto it and stops.
  glm::vec3 p = transform()->position();
  if (p.x < minX && speed.x > 0.f) {
    speed.x = 0.f;
    avgSpeed = glm::vec3(0.f);
    transform()->SetPosition({minX, p.y, p.z});
  }
  p = transform()->position();
  if (p.x > maxX && speed.x < 0.f) {
    speed.x = 0.f;
    avgSpeed = glm::vec3(0.f);
    transform()->SetPosition({maxX, p.y, p.z});
  }
}

void Inertia::SpectatorMoveMouse(glm::vec3 cam) {
  const float dt = Time::deltaTime();
  const float minX = _minXPos->position().x, maxX = _maxXPos->position().x;
  const float nextZ = cam.z - 10.f * speed.y;
  if (nextZ > _maxZPos->position().z || nextZ < _minZPos->position().z) speed.y = 0.f;
  const float nextX = cam.x - 0.1f * speed.x;
  if (nextX > minX && nextX < maxX)
    refObject->Translate({-speed.x, 10.f * speed.y * dt, 10.f * speed.y * dt}, Space::Self);
}

void Inertia::ActionMove(glm::vec3 cam) {
  const float dt = Time::deltaTime();
  const float minX = _minXPos->position().x, maxX = _maxXPos->position().x;
  const bool mouse = useMouseAxes;

  // Sink: a view lifted above the top (by a recoil) settles once the recoil has been quiet for a moment.
  if (cam.y > kActionTop && Time::timeSinceLevelLoad() > GameModel::LastFPSRecoilTime + kDragDeadTime)
    transform()->Translate({0.f, -kSinkSpeed * dt, 0.f}, Space::Self);

  // Sideways, with the finger.
  const float dx = mouse ? speed.x : 0.03f * speed.x;
  const float aheadX = mouse ? cam.x + speed.x : cam.x;
  if (speed.x > 0.f && aheadX < maxX) refObject->Translate({dx, 0.f, 0.f}, Space::Self);
  if (speed.x < 0.f && aheadX > minX) refObject->Translate({dx, 0.f, 0.f}, Space::Self);

  // Height: the drag between the floor and the top; a recoil kick always lifts, even above the top.
  const float r = SniperRecoil::AddedHeight;
  const float v = mouse ? speed.y : 0.007f * speed.y;
  const float ahead = mouse ? cam.y + 2.f * speed.y : cam.y + v + r;
  const float floor = mouse ? 18.f : 17.f;
  const glm::vec3 lift{0.f, v + r, 0.f};
  if (speed.y > 0.f || r > 0.f) {
    if (ahead < kActionTop || r != 0.f) refObject->Translate(lift, Space::Self);
  } else if (speed.y < 0.f || r < 0.f) {
    if (ahead > floor) refObject->Translate(lift, Space::Self);
  }

  // Pitch from the height: steep near the floor, flat near the top. The camera itself turns (not the rig that may
  // carry it), as the return to the battle view resets only the camera's own angles.
  const float height = transform()->position().y;
  const float t = Clamp01(1.f - (height - floor) / kPitchSpan);
  transform()->SetLocalEulerAngles({kPitchHigh + kPitchRange * t, 0.f, 0.f});
}

// The battle camera's world x at the end of the run, one decimal ("-" without a battle camera).
TV_RUN_REPORT(100, "camera", [] {
  if (!Inertia::Instance) return std::string("-");
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", Inertia::Instance->transform()->position().x);
  return std::string(buf);
});

}  // namespace tv
