/*
 * Keeps the list of joined toggles and switches the others off when one comes on. Toggles are held
 * by handle, so destroyed ones are skipped or erased. Loops that raise events run over a copy,
 * since listeners may add or remove toggles.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/ui/Toggle.h"

namespace tv {

TV_COMPONENT(ToggleGroup, Component) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* t) {
  // Joining twice is harmless, and list order decides which toggle Start prefers.
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(t)) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  const auto copy = toggles_;  // events may change membership
  for (const auto& h : copy)
    if (Toggle* t = h.get(); t && t != toggle) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool saved = allowSwitchOff;
  allowSwitchOff = true;
  const auto copy = toggles_;
  for (const auto& h : copy)
    if (Toggle* t = h.get()) t->SetIsOn(false);
  allowSwitchOff = saved;
}

void ToggleGroup::Start() {
  if (allowSwitchOff) return;
  // Dropping dead handles first guarantees that front().get() below is not null.
  std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
  if (toggles_.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  Toggle* keep = on.empty() ? toggles_.front().get() : on.front();
  // With A off and B and C on, B is kept. SetIsOn(true) would return early for B, so the group is
  // notified directly to switch C off.
  if (!keep->isOn()) keep->SetIsOn(true);  // switches the rest off too
  else NotifyToggleOn(keep);
}

}  // namespace tv
