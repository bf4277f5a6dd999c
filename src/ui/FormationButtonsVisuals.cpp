/*
 * Builds a grid of point objects from a template and relays taps on them to the placement manager.
 * Start only schedules LateInit, which publishes Instance and fills Buttons, so a press before
 * that finds no grid of this scene. HideButtons acts on the grid object, RestartButtons on each
 * point's own active flag.
 */
#include "ui/FormationButtonsVisuals.h"

#include <algorithm>
#include <string>

#include "model/CharacterManager.h"
#include "model/GameFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

namespace {
// The field name serves only the warning text. A setting of -3 becomes 0 and 100 becomes 64, which
// bounds the work in LateInit.
int ClampSide(int value, const char* field) {
  const int clamped = std::clamp(value, 0, FormationButtonsVisuals::MaxGridSide);
  if (clamped != value)
    Debug::LogWarning(std::string("FormationButtonsVisuals.") + field + " " + std::to_string(value) +
                      " is outside 0.." + std::to_string(FormationButtonsVisuals::MaxGridSide) + "; using " +
                      std::to_string(clamped));
  return clamped;
}
}  // namespace

TV_COMPONENT(FormationButtonsVisuals, Component) {
  t.Field("_buttonsX", &FormationButtonsVisuals::_buttonsX);
  t.Field("_buttonsZ", &FormationButtonsVisuals::_buttonsZ);
  t.Field("buttonSpacing", &FormationButtonsVisuals::buttonSpacing);
  t.Field("_characterManager", &FormationButtonsVisuals::_characterManager);
  t.Method("LateInit", &FormationButtonsVisuals::LateInit);
  t.Method("HideButtons", &FormationButtonsVisuals::HideButtons);
  t.Method("RestartButtons", &FormationButtonsVisuals::RestartButtons);
}

void FormationButtonsVisuals::Start() { Invoke("LateInit", LateInitDelay); }

void FormationButtonsVisuals::LateInit() {
  Instance = this;
  Buttons.clear();
  const int sizeX = ClampSide(_buttonsX, "_buttonsX");
  const int sizeZ = ClampSide(_buttonsZ, "_buttonsZ");
  const glm::vec3 p = transform()->position();
  const float spacing = static_cast<float>(buttonSpacing);
  // The halves are integer divisions: 17 / 2 is 8, so i runs from -8 to 7, and with a spacing of 4
  // the columns lie from p.x - 32 to p.x + 28. A side of 0 or 1 yields no points.
  for (int i = -(sizeX / 2); i < sizeX / 2; ++i) {
    for (int j = -(sizeZ / 2); j < sizeZ / 2; ++j) {
      const glm::vec3 at(p.x + static_cast<float>(i) * spacing, p.y, p.z + static_cast<float>(j) * spacing);
      GameObject* point = GameFactory::CreateGameObject(PointTemplate, at, glm::quat(1.f, 0.f, 0.f, 0.f));
      if (!point) return;  // no template: already logged, and every further point would fail the same way
      // The size is read before the append, so the first point is number 0 and a name matches its
      // index in Buttons.
      point->SetName("Point " + std::to_string(Buttons.size()));
      Buttons.emplace_back(point);
      point->transform()->SetParent(transform());
    }
  }
}

void FormationButtonsVisuals::OnPressButton(Transform* point) {
  if (CharacterManager* manager = _characterManager.get())
    manager->SpawnCharacter(point);
  else
    Debug::LogWarning("FormationButtonsVisuals: no placement manager set; the tap places nothing");
}

void FormationButtonsVisuals::HideButtons() { gameObject()->SetActive(false); }

void FormationButtonsVisuals::RestartButtons() {
  for (const auto& button : Buttons)
    if (GameObject* point = button.get()) point->SetActive(true);
}

}  // namespace tv
