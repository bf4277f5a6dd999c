#include "ui/CameraAspect.h"

#include "platform/core/Reflection.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace tv {

TV_COMPONENT(CameraAspect, Component) {}

void CameraAspect::Start() {
  // In the battle scene's frame: the camera rig sits so that these put the camera behind the player's lines.
  _defaultPos = {-112.2f, -2.2f, -42.4f};
  _farPos = {-111.9f, 2.07f, -46.85f};
  UpdateAspect();
}

void CameraAspect::UpdateAspect() {
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const glm::vec3 pos = aspect > WideAspect ? _defaultPos : _farPos;
  transform()->SetLocalPosition(pos);
  CameraStartPos = pos;
}

}  // namespace tv
