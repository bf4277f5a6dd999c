/*
 * Removes the arrow through one shared ending, SetActiveFalse, reached from the mission-press
 * event, from the camera check in Update, or from Start when the tutorial is already finished.
 */
#include "campaign/TutorialArrowFirstMission.h"

#include <glm/geometric.hpp>

#include "model/GameModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tv {

TV_COMPONENT(TutorialArrowFirstMission, Component) {}

namespace {
const Camera* MainCamera() { return Camera::main(); }
}  // namespace

void TutorialArrowFirstMission::OnEnable() {
  // The id is kept so that OnDisable can remove exactly this listener.
  subscription_ = GameModel::OnPressMission.Add(this, [this] { SetActiveFalse(); });
}

void TutorialArrowFirstMission::OnDisable() { GameModel::OnPressMission.Remove(subscription_); }

void TutorialArrowFirstMission::Start() {
  if (const Camera* camera = MainCamera()) _cameraStartPos = camera->transform()->position();
  if (GameModel::TutorialFinished()) SetActiveFalse();
}

void TutorialArrowFirstMission::Update() {
  const Camera* camera = MainCamera();
  // Straight-line distance over all three axes: a move of (6, 0, 8) is exactly 10 and keeps the
  // arrow.
  if (camera && glm::distance(camera->transform()->position(), _cameraStartPos) > kMaxCameraMove) SetActiveFalse();
}

void TutorialArrowFirstMission::SetActiveFalse() {
  GameModel::SetFirstMissionPressed(true);
  GameModel::SetTutorialFinished(true);
  Destroy(gameObject());
}

}  // namespace tv
