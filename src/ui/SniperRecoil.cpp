/*
 * Plays a camera kick as a small state machine: Start enters the rising state, and Update runs
 * whichever step `_action` points to until the sinking state ends and the component destroys
 * itself. Each Start... method resets the timer and the shared height before its state's first
 * step.
 */
#include "ui/SniperRecoil.h"

#include "model/GameModel.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

namespace {
// The rise starts at 3 * 2 = 6 units per second and slows slightly, giving about 0.58 in 0.1 s.
// The sink runs at -0.05 * 1.5 = -0.075 per second, about -0.045 in 0.6 s.
constexpr float kUpRate = 3.f;
constexpr float kUpStartMultiplier = 2.f;
constexpr float kDownRate = -0.05f;
constexpr float kDownStartMultiplier = 1.5f;
}  // namespace

TV_COMPONENT(SniperRecoil, Component) {
  t.Field("_maxTimerUp", &SniperRecoil::_maxTimerUp);
  t.Field("_maxTimerDown", &SniperRecoil::_maxTimerDown);
}

const char* SniperRecoil::stateName() const {
  if (_action == &SniperRecoil::ActionGoUp) return "GoUp";
  if (_action == &SniperRecoil::ActionGoDown) return "GoDown";
  if (_action == &SniperRecoil::ActionNoAction) return "NoAction";
  return "none";
}

void SniperRecoil::Start() {
  GameModel::LastFPSRecoilTime = Time::timeSinceLevelLoad();
  StartGoUp();
}

void SniperRecoil::Update() {
  if (_action) (this->*_action)();
}

void SniperRecoil::StartGoUp() {
  AddedHeight = 0.f;
  _speedMultiplier = kUpStartMultiplier;
  _timer = 0.f;
  _action = &SniperRecoil::ActionGoUp;
}

void SniperRecoil::ActionGoUp() {
  const float dt = Time::deltaTime();
  _timer += dt;
  AddedHeight += dt * kUpRate * _speedMultiplier;
  _speedMultiplier -= dt;
  if (_timer > _maxTimerUp) StartGoDown();
}

void SniperRecoil::StartGoDown() {
  AddedHeight = 0.f;
  _speedMultiplier = kDownStartMultiplier;
  _timer = 0.f;
  _action = &SniperRecoil::ActionGoDown;
}

void SniperRecoil::ActionGoDown() {
  const float dt = Time::deltaTime();
  _timer += dt;
  AddedHeight += dt * kDownRate * _speedMultiplier;
  if (_timer > _maxTimerDown) {
    // `AddedHeight` is static and outlives this component, so it must be cleared before the
    // removal or the view would keep the last offset.
    StartNoAction();
    Object::Destroy(this);
  }
}

void SniperRecoil::StartNoAction() {
  _timer = 0.f;
  AddedHeight = 0.f;
  _speedMultiplier = 1.f;
  _action = &SniperRecoil::ActionNoAction;
}

}  // namespace tv
