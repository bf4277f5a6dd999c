/*
 * Keeps a chosen index into a list of options, mirrors it in the caption and builds the pop-up
 * list on demand. Press toggles between Show and Hide. Show creates a blocker and a list under the
 * root canvas, and a click on a row runs SetValue and then Hide. Value changes go through Set,
 * which clamps, refreshes the caption and then notifies.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace tv {

void Dropdown::OptionData::ReflectFields(StructFields<OptionData>& f) {
  f.Field("text", &OptionData::text);
  f.Field("image", &OptionData::image);
}

struct DropdownAccess {
  static void Reflect(TypeBuilder<Dropdown>& t) {
    t.Field("options", &Dropdown::options);
    t.Field("captionText", &Dropdown::captionText);
    t.Field("captionImage", &Dropdown::captionImage);
    t.Field("itemHeight", &Dropdown::itemHeight);
    t.Field("itemFontSize", &Dropdown::itemFontSize);
    t.Field("itemColor", &Dropdown::itemColor);
    t.Field("itemTextColor", &Dropdown::itemTextColor);
    t.Field("onValueChanged", &Dropdown::onValueChanged);
    // Bound straight to value_, so a write through this field skips the clamp, the caption and the
    // event; OnEnable later brings the first two in line. The SetValue method does all three.
    t.Field("value", &Dropdown::value_);
    t.Method("Press", &Dropdown::Press);
    t.Method("SetValue", &Dropdown::SetValue);
    t.Method("Show", &Dropdown::Show);
    t.Method("Hide", &Dropdown::Hide);
  }
};

TV_COMPONENT(Dropdown, Selectable) { DropdownAccess::Reflect(t); }

// With three options, 5 becomes 2 and -1 becomes 0. The empty case is split off because std::clamp
// is undefined when its upper bound, here -1, lies below the lower.
int Dropdown::Clamp(int v) const { return options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1); }

void Dropdown::Set(int v, bool notify) {
  const int next = Clamp(v);
  // Compared after clamping: with three options and value 2, SetValue(9) changes nothing and
  // raises nothing.
  if (next == value_) return;
  value_ = next;
  // Done before the event, so listeners already see the new caption.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& s : texts) options.push_back({s, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Goes back to 0 without raising onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Clamped again because options may have shrunk since value_ was set; value_ itself is not
  // corrected here. With no options, the caption text and image are emptied.
  const OptionData* o = options.empty() ? nullptr : &options[Clamp(value_)];
  if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
  if (Image* i = captionImage.get()) i->sprite = o ? o->image : std::string();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamp(value_);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The pop-up objects hang under the root canvas, not under this object, so they would stay on
  // screen if not removed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnPointerClick(const PointerEventData&) { Press(); }

namespace {
GameObject* MakeRect(std::string name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                     glm::vec2 pos, glm::vec2 size) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return go;
}
}  // namespace

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled()) return;
  Canvas* canvas = RootCanvasOf(gameObject());
  auto frame = FrameOf(gameObject(), ScreenSize());
  // Without a root canvas or a frame there is nowhere to place the list, and the dropdown stays
  // closed.
  if (!canvas || !frame) return;
  const float scale = CanvasScaleFactor(*canvas, ScreenSize());
  const Rect r = frame->ScreenRect();
  Transform* root = canvas->transform();
  // The listeners hold this handle rather than a bare pointer, so they can tell when the dropdown
  // is gone.
  Handle<Dropdown> self(this);

  // A clear full-screen button under the list: a press beside the list closes it.
  GameObject* blocker = MakeRect("Dropdown Blocker", root, glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.5f),
                                 glm::vec2(0.f), glm::vec2(0.f));
  blocker->AddComponent<Image>()->color = Color(0.f);
  blocker->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Hide();
  }, this);
  blocker_ = blocker;

  // The list hangs below the dropdown, as wide as it, one row per option.
  const float rows = static_cast<float>(options.size());
  // The rectangle is in screen pixels, so it is divided by the canvas scale: at scale 1.5, x 300
  // and width 240 become 200 and 160. The pivot (0, 1) pins the list's top-left corner to the
  // dropdown's corner at (r.x, r.y).
  GameObject* list = MakeRect("Dropdown List", root, glm::vec2(0.f), glm::vec2(0.f), glm::vec2(0.f, 1.f),
                              glm::vec2(r.x, r.y) / scale, glm::vec2(r.width / scale, itemHeight * rows));
  list->AddComponent<Image>()->color = itemColor;
  list_ = list;
  for (size_t i = 0; i < options.size(); ++i) {
    // Anchored along the list's top edge at full width, each row sits itemHeight lower than the
    // last: with height 30, row 2 is at -60.
    GameObject* item = MakeRect("Item " + std::to_string(i) + ": " + options[i].text, list->transform(),
                                glm::vec2(0.f, 1.f), glm::vec2(1.f, 1.f), glm::vec2(0.5f, 1.f),
                                glm::vec2(0.f, -itemHeight * static_cast<float>(i)), glm::vec2(0.f, itemHeight));
    item->AddComponent<Image>()->color = itemColor;
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.AddListener([self, index] {
      if (!self) return;
      self->SetValue(index);
      self->Hide();
    }, this);
    // Stretched over the row but 20 units narrower, which leaves 10 on each side.
    GameObject* label = MakeRect("Item Label", item->transform(), glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.5f),
                                 glm::vec2(0.f), glm::vec2(-20.f, 0.f));
    auto* t = label->AddComponent<Text>();
    t->text = options[i].text;
    t->fontSize = itemFontSize;
    t->color = itemTextColor;
    t->alignment = TextAlignment::MiddleLeft;
    // Keeps the label from catching the pointer, so that a press on the text reaches the row's
    // button.
    t->raycastTarget = false;
  }
}

// Does nothing when the list is closed, so OnDisable can call it regardless. Resetting both
// handles lets a later Show start afresh.
void Dropdown::Hide() {
  if (GameObject* b = blocker_.get()) Object::Destroy(b);
  if (GameObject* l = list_.get()) Object::Destroy(l);
  blocker_.reset();
  list_.reset();
}

}  // namespace tv
