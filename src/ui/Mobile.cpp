/*
 * Turns button calls into flags and acts on the pan flags once per frame. Press and release set
 * one of four held flags, and Update moves the main camera by their sum, but only while camEnabled
 * is set. Entering deploy mode clears that flag and leaving sets it, so the two modes do not
 * compete for the same touches. Update also works out from the battle and menu state whether the
 * button group should be visible.
 */
#include "ui/Mobile.h"

#include "model/CharacterManager.h"
#include "model/Manager.h"
#include "model/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "ui/CamController.h"

namespace tv {

TV_COMPONENT(Mobile, Component) {
  t.Field("moveUnits", &Mobile::moveUnits);
  t.Field("selectUnits", &Mobile::selectUnits);
  t.Method("moveCameraButtonDown", &Mobile::moveCameraButtonDown);
  t.Method("moveCameraButtonUp", &Mobile::moveCameraButtonUp);
  t.Method("toggleDeployMode", &Mobile::toggleDeployMode);
  t.Method("switchSelectionMode", &Mobile::switchSelectionMode);
}

namespace {

// An object under a hidden parent counts as not shown, and so does an unset handle.
bool Shown(const Handle<GameObject>& h) {
  const GameObject* go = h.get();
  return go && go->activeInHierarchy();
}

void SetButtonColour(std::string_view name, Color colour) {
  if (GameObject* button = GameObject::Find(name))
    if (Image* image = button->GetComponent<Image>()) image->color = colour;
}

}  // namespace

void Mobile::Start() {
  buttons = GameObject::Find("Buttons");
  switchSelectionModeButton = GameObject::Find("Switch selection mode button");
}

// Gives press and release one shared lookup; null stands for an unknown text, which both callers
// skip.
bool* Mobile::Held(const std::string& direction) {
  if (direction == "right") return &moveRight;
  if (direction == "left") return &moveLeft;
  if (direction == "up") return &moveUp;
  if (direction == "down") return &moveDown;
  return nullptr;
}

void Mobile::moveCameraButtonDown(const std::string& direction) {
  if (bool* held = Held(direction)) *held = true;
}

void Mobile::moveCameraButtonUp(const std::string& direction) {
  if (bool* held = Held(direction)) *held = false;
}

void Mobile::toggleDeployMode() {
  deployMode = !deployMode;
  // The flag has already been flipped, so this branch is the way out of deploy mode: the button
  // turns white and the camera is free again.
  if (!deployMode) {
    SetButtonColour("Deploy units button", Color(1.f));
    camEnabled = true;
    return;
  }
  SetButtonColour("Deploy units button", Color(1.f, 0.f, 0.f, 1.f));
  if (CharacterManager::selectionMode) {
    // The placement manager of "Manager"; this game keeps it on its own object, the scene's one manager.
    GameObject* managerObject = GameObject::Find("Manager");
    CharacterManager* manager = managerObject ? managerObject->GetComponent<CharacterManager>() : nullptr;
    if (!manager) manager = CharacterManager::Instance.get();
    if (manager) manager->selectCharacters();
  }
  camEnabled = false;
}

void Mobile::switchSelectionMode() {
  selectionModeMove = !selectionModeMove;
  if (GameObject* button = switchSelectionModeButton.get())
    if (Image* image = button->GetComponent<Image>()) image->sprite = selectionModeMove ? moveUnits : selectUnits;
}

void Mobile::Update() {
  if (camEnabled)
    if (Camera* camera = Camera::main()) {
      Transform* t = camera->transform();
      const float step = CamController::movespeed * Time::deltaTime();
      // Directions add up along the camera's own axes, so left and right held together cancel out
      // and the position is not written.
      glm::vec3 move(0.f);
      if (moveLeft) move -= t->right();
      if (moveRight) move += t->right();
      if (moveUp) move += t->up();
      if (moveDown) move -= t->up();
      if (move != glm::vec3(0.f)) t->SetPosition(t->position() + move * step);
    }
  const bool show = !Shown(Manager::StartMenu) && !Manager::victory && !Manager::gameOver && !Settings::MenuShown();
  // Compared with the group's own active flag, so SetActive runs only when the visibility has to
  // change.
  if (GameObject* group = buttons.get(); group && group->activeSelf() != show) group->SetActive(show);
}

}  // namespace tv
