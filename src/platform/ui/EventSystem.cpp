/*
 * Answers pointer and selection questions for game code by passing them on to the UI system, so
 * the component itself holds no such state. Without a UI system nothing counts as under the
 * pointer or selected, and a request to select an object is dropped.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiSystem.h"

namespace tv {

TV_COMPONENT(EventSystem, Component) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

bool EventSystem::IsPointerOverGameObject() {
  const UiSystem* ui = UiSystem::Get();
  return ui && ui->IsPointerOverGameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const UiSystem* ui = UiSystem::Get();
  return ui && ui->IsPointerOverGameObject(pointerId);
}

GameObject* EventSystem::currentSelectedGameObject() {
  const UiSystem* ui = UiSystem::Get();
  return ui ? ui->currentSelectedGameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (UiSystem* ui = UiSystem::Get()) ui->SetSelectedGameObject(go);
}

}  // namespace tv
