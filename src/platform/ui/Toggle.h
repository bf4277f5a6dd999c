#pragma once
// Toggle: an on/off switch showing its check graphic while on; in a ToggleGroup at most one is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// Shown while on, hidden while off.
  Handle<Graphic> graphic;
  Handle<ToggleGroup> group;
  /// Raised with the new state when it changes through SetIsOn, Press or the pointer.
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the state; turning on switches the group's other toggles off. Raises onValueChanged on a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// Moves the toggle to another group (or none).
  void SetGroup(ToggleGroup* g);
  /// Flips the state as a click does (a group that may not be left empty keeps its one toggle on); reflected.
  void Press();

  void OnEnable() override;
  void UpdateVisualState() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  friend struct ToggleAccess;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = true;
  Handle<ToggleGroup> registeredGroup_;
};

}  // namespace tv
