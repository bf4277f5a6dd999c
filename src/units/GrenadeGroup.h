#pragma once
// GrenadeGroup: several grenades of one template (a burst of shells) whose side is set at once.
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Grenade;

class GrenadeGroup : public Component {
 public:
  std::vector<Handle<Grenade>> _grenades;
  /// Sets the side of every grenade of the group (gone ones are skipped).
  void SetisEnemy(bool isEnemy);
};

}  // namespace tv
