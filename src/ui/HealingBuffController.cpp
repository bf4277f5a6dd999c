/*
 * Refills a charge, watches one pointer for a short tap and heals around the spot it hits. Each
 * Update advances the charge, copies it to the slider held by GameUI and tests the pointer; Heal
 * runs only when the tap passes every test. The glow follows the charge, going off in Heal and on
 * again when the charge is nearly full.
 */
#include "ui/HealingBuffController.h"

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "ui/ActionModeHits.h"
#include "ui/ActionModeReport.h"
#include "ui/GameUI.h"
#include "units/Character.h"

namespace tv {

namespace {
void SetGlow(bool on) {
  if (GameUI* ui = GameUI::Instance.get())
    if (GameObject* glow = ui->HealthBarGlow.get()) glow->SetActive(on);
}

// The primary pointer: the first touch, else the left mouse button.
struct PrimaryPointer {
  bool pressed = false;
  bool released = false;
  glm::vec2 position{0.f};
  int id = -1;
};

PrimaryPointer ReadPrimaryPointer() {
  PrimaryPointer p;
  // While a touch exists the mouse is not read. The id stays -1 for the mouse, and Update passes
  // it on for the widget test.
  if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    p.pressed = t.phase == TouchPhase::Began;
    p.released = t.phase == TouchPhase::Ended;
    p.position = t.position;
    p.id = t.fingerId;
    return p;
  }
  p.pressed = Input::GetMouseButtonDown(0);
  p.released = Input::GetMouseButtonUp(0);
  p.position = Input::mousePosition();
  return p;
}
}  // namespace

TV_COMPONENT(HealingBuffController, Component) {}

// Both fractions must exceed their limits: on a 1000 × 500 screen (800, 450) is in the corner,
// (800, 300) is not. A zero screen size counts as fraction 0, which avoids the division and lands
// outside the corner.
bool HealingBuffController::OutsideCorner(glm::vec2 point, int screenWidth, int screenHeight) {
  const float x = screenWidth > 0 ? point.x / static_cast<float>(screenWidth) : 0.f;
  const float y = screenHeight > 0 ? point.y / static_cast<float>(screenHeight) : 0.f;
  return !(x > 0.7f && y > 0.8f);
}

void HealingBuffController::Start() { SetGlow(true); }

void HealingBuffController::Update() {
  const float dt = Time::deltaTime();
  if (_chargeProgress < 1.f) {
    _chargeProgress += RefillRate * dt;
    if (_chargeProgress > Full) SetGlow(true);
  }
  if (GameUI* ui = GameUI::Instance.get())
    if (Slider* bar = ui->HealthSlider.get()) bar->SetValue(_chargeProgress);

  const PrimaryPointer pointer = ReadPrimaryPointer();
  // The time is added before a press resets it, so the press frame counts as 0; a release 0.15 s
  // later is a tap, one after 0.25 s is not.
  _lastPressTime += dt;
  if (pointer.pressed) _lastPressTime = 0.f;
  if (!pointer.released || !(_lastPressTime < TapTime) || !(_chargeProgress > Full)) return;
  if (!OutsideCorner(pointer.position, Screen::width(), Screen::height())) return;
  // A release over a widget (Attack, Defend, pause) is that widget's, not a heal.
  if (EventSystem::IsPointerOverGameObject(pointer.id)) return;
  Heal(pointer.position);
}

void HealingBuffController::Heal(glm::vec2 point) {
  _lastPressTime = 0.f;
  _chargeProgress = 0.f;
  SetGlow(false);
  const Camera* cam = Camera::main();
  RaycastHit hit;
  if (!cam || !Physics::Raycast(cam->ScreenPointToRay({point.x, point.y, 0.f}), hit, Range) || !hit.collider)
    return;  // the charge is spent all the same
  // Distances are measured from this raised point, so a unit at height 0 is reached only up to
  // about 9.5 sideways, not the full 10.
  const glm::vec3 at(hit.point.x, EffectHeight, hit.point.z);
  ActionModeHits::CreateFlat("Game/HealingBuff", at);
  for (const Handle<GameObject>& entry : GameModel::PlayerAllUnits) {
    GameObject* go = entry.get();
    if (!go) continue;
    const glm::vec3 p = go->transform()->position();
    if (!(glm::distance(p, at) < HealRadius)) continue;
    // Units without a Character get no health and are not counted, but the small effect still
    // appears over them.
    if (auto* infantry = go->GetComponent<Character>()) {
      infantry->RestoreHealth();
      ++ActionModeReport::healed;
    }
    ActionModeHits::CreateFlat("Game/HealingBuffSmall", {p.x, EffectHeight, p.z});
  }
}

}  // namespace tv
