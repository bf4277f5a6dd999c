/*
 * Button handlers set flags, and Update turns the pan flags into camera movement each frame while
 * two players are present. Start looks up the button objects that Update shows or hides; a missing
 * one skips only its own step. Update picks the visible controls from the player count, the
 * battle's end, the settings menu and the selection mode. Deploy mode stops panning, because
 * toggleDeployMode clears camEnabled when it turns on and sets it again when it turns off.
 */
#include "multiplayer/MobileMultiplayer.h"

#include "multiplayer/CharacterManagerMultiplayer.h"
#include "multiplayer/GameManagerMultiplayer.h"
#include "multiplayer/TwoPlayerRules.h"
#include "model/Settings.h"
#include "ui/CamController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace tv {

TV_COMPONENT(MobileMultiplayer, Component) {
  t.Field("moveUnits", &MobileMultiplayer::moveUnits);
  t.Field("selectUnits", &MobileMultiplayer::selectUnits);
  t.Method("moveCameraButtonDown", &MobileMultiplayer::moveCameraButtonDown);
  t.Method("moveCameraButtonUp", &MobileMultiplayer::moveCameraButtonUp);
  t.Method("switchSelectionMode", &MobileMultiplayer::switchSelectionMode);
  t.Method("toggleDeployMode", &MobileMultiplayer::toggleDeployMode);
}

namespace {
/// A child of the controls (hidden ones too), else any active object of that name.
GameObject* Part(Transform* self, const char* name) {
  if (Transform* t = self->Find(name)) return t->gameObject();
  return GameObject::Find(name);
}
}  // namespace

void MobileMultiplayer::Start() {
  switchSelectionModeButton = Part(transform(), "Switch selection mode button");
  buttons = Part(transform(), "Buttons");
}

// The match is exact and case-sensitive: "Right" gives null, and both callers then ignore the
// event.
bool* MobileMultiplayer::Flag(const std::string& d) {
  if (d == "right") return &moveRight;
  if (d == "left") return &moveLeft;
  if (d == "up") return &moveUp;
  if (d == "down") return &moveDown;
  return nullptr;
}

void MobileMultiplayer::moveCameraButtonDown(std::string direction) {
  if (bool* f = Flag(direction)) *f = true;
}

void MobileMultiplayer::moveCameraButtonUp(std::string direction) {
  if (bool* f = Flag(direction)) *f = false;
}

void MobileMultiplayer::switchSelectionMode() {
  // The mode flips before the button is looked up, so it changes even when there is no picture to
  // swap.
  selectionModeMove = !selectionModeMove;
  if (GameObject* b = switchSelectionModeButton.get())
    if (auto* image = b->GetComponent<Image>()) image->sprite = selectionModeMove ? moveUnits : selectUnits;
}

void MobileMultiplayer::toggleDeployMode() {
  deployMode = !deployMode;
  if (GameObject* b = GameObject::Find("Deploy units button"))
    if (auto* image = b->GetComponent<Image>()) image->color = deployMode ? TwoPlayerRules::kRed : Color(1.f);
  if (!deployMode) {
    camEnabled = true;
    return;
  }
  // selectCharacters is called only while selection mode is on; without the manager object, deploy
  // mode still turns on and panning still stops.
  if (CharacterManagerMultiplayer::selectionMode)
    if (GameObject* local = GameObject::Find("GameManagerMultiplayer"))
      if (auto* c = local->GetComponent<CharacterManagerMultiplayer>()) c->selectCharacters();
  camEnabled = false;
}

void MobileMultiplayer::Update() {
  GameObject* group = buttons.get();
  // Returning here also skips the pan code, so a held button moves nothing until two players are
  // present.
  if (GameManagerMultiplayer::PlayerCount() != 2) {
    if (group && group->activeSelf()) group->SetActive(false);
    return;
  }
  if (camEnabled)
    if (Camera* cam = Camera::main()) {
      Transform* t = cam->transform();
      const float step = Time::deltaTime() * CamController::movespeed;
      // Opposite buttons cancel out. Right and up together add to a length of about 1.41, so a
      // diagonal pan is faster than a straight one. At a movespeed of 20, a frame of 0.05 s moves
      // 1 unit per held direction.
      glm::vec3 move(0.f);
      if (moveLeft) move -= t->right();
      if (moveRight) move += t->right();
      if (moveUp) move += t->up();
      if (moveDown) move -= t->up();
      t->SetPosition(t->position() + move * step);
    }
  const bool settingsOpen = Settings::settingsMenuStatic && Settings::settingsMenuStatic->activeInHierarchy();
  const bool show = !GameManagerMultiplayer::battleEnded && !settingsOpen;
  if (group && group->activeSelf() != show) group->SetActive(show);
  if (GameObject* sw = switchSelectionModeButton.get(); sw && sw->activeSelf() != CharacterManagerMultiplayer::selectionMode)
    sw->SetActive(CharacterManagerMultiplayer::selectionMode);
}

}  // namespace tv
