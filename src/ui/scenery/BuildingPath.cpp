/*
 * Shows a random-length run of path parts from the first one on, chosen once at start.
 */
#include "ui/scenery/BuildingPath.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(BuildingPath, Component) {
  t.Field("_pathParts", &BuildingPath::_pathParts);
}

void BuildingPath::Start() {
  if (_pathParts.empty()) {
    Debug::LogWarning("BuildingPath '" + name() + "': no parts");
    return;
  }
  // k is the last part shown: with 4 parts, k = 1 shows 0 and 1 and hides 2 and 3.
  const int k = Random::Range(0, static_cast<int>(_pathParts.size()));
  for (int i = 0; i < static_cast<int>(_pathParts.size()); ++i)
    if (GameObject* part = _pathParts[i].get()) part->SetActive(i <= k);
}

}  // namespace tv
