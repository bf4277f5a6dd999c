#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tv {

class Toggle;

class ToggleGroup : public Component {
 public:
  /// True: the one toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  /// Switches every other toggle of the group off (raising their events).
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  /// The toggles that are on, in joining order.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

  /// Toggles join in OnEnable and leave in OnDisable.
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);

  /// Without allowSwitchOff, one toggle is on from the start: the first of those on, else the first.
  void Start() override;

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace tv
