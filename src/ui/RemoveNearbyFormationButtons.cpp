/*
 * Makes one pass over the formation grid's points at start, deactivating the close ones, and
 * schedules its own removal.
 */
#include "ui/RemoveNearbyFormationButtons.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Reflection.h"
#include "ui/FormationButtonsVisuals.h"

namespace tv {

TV_COMPONENT(RemoveNearbyFormationButtons, Component) {
  t.Method("LateDestroy", &RemoveNearbyFormationButtons::LateDestroy);
}

void RemoveNearbyFormationButtons::Start() {
  // Scheduled before the early return, so the component goes even without a grid.
  Invoke("LateDestroy", LateDestroyDelay);
  const FormationButtonsVisuals* grid = FormationButtonsVisuals::Instance.get();
  if (!grid) return;  // started before the grid: nothing to clear
  const glm::vec3 here = transform()->position();
  for (const auto& button : grid->Buttons) {
    GameObject* point = button.get();
    if (!point) continue;
    const glm::vec3 at = point->transform()->position();
    // A point 9 away along x is hidden; one 9 away along z fails the depth test.
    if (glm::distance(here, at) < MaxDistance && std::abs(here.z - at.z) < MaxDepthDifference) point->SetActive(false);
  }
}

void RemoveNearbyFormationButtons::LateDestroy() { Object::Destroy(this); }

}  // namespace tv
