/*
 * Holds an on/off state, shows it through the check graphic's alpha, and works with a ToggleGroup.
 * Clicks go through Press, which applies the usability and group rules, then through SetIsOn to
 * Set. registeredGroup_ records the group actually joined, apart from the assignable group field,
 * so leaving always addresses the right one.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace tv {

struct ToggleAccess {
  static void Reflect(TypeBuilder<Toggle>& t) {
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Field("isOn", &Toggle::isOn_);
    t.Method("Press", &Toggle::Press);
    t.Method("SetIsOn", &Toggle::SetIsOn);
  }
};

TV_COMPONENT(Toggle, Selectable) { ToggleAccess::Reflect(t); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  UpdateGraphic();
  // Others in the group go off, and raise their events, before this toggle raises its own. Their
  // Set(false) never calls the group back, so there is no recursion.
  if (on)
    if (ToggleGroup* g = registeredGroup_.get(); g && notify) g->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = registeredGroup_.get()) old->UnregisterToggle(this);
  group = g;
  registeredGroup_ = nullptr;
  // An inactive toggle only remembers the group; OnEnable joins it later.
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    registeredGroup_ = g;
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ToggleGroup* g = registeredGroup_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;  // the group's one toggle stays on
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.get()) {
    g->RegisterToggle(this);
    registeredGroup_ = g;
  }
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = registeredGroup_.get()) g->UnregisterToggle(this);
  registeredGroup_ = nullptr;
}

void Toggle::UpdateVisualState() {
  Selectable::UpdateVisualState();
  // This must follow the base tint, which would overwrite the alpha if both use the same graphic.
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) {
    glm::vec4 c = g->canvasColor();
    c.a = isOn_ ? 1.f : 0.f;
    g->SetCanvasColor(c);
  }
}

}  // namespace tv
