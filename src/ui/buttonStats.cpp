/*
 * Looks up the "Stats" child by name once, at start; if there is none, the handle stays null and
 * nothing is hidden.
 */
#include "ui/buttonStats.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace tv {

TV_COMPONENT(buttonStats, Component) {
  t.Field("BuildQueueVisuals", &buttonStats::BuildQueueVisuals);
  t.Field("BuildQueueText", &buttonStats::BuildQueueText);
}

void buttonStats::Start() {
  Transform* child = transform()->Find("Stats");
  stats = child ? child->gameObject() : nullptr;
  if (GameObject* go = stats.get()) go->SetActive(false);
}

}  // namespace tv
