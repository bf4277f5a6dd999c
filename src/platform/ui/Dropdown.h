#pragma once
// Dropdown: a choice among options. Pressing it opens a list of the options over the canvas; picking one sets
// the value; pressing anywhere else closes the list.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tv {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  ///< sprite name, may be empty
    static void ReflectFields(StructFields<OptionData>& f);
  };

  std::vector<OptionData> options;
  /// Shows the chosen option's text (and image).
  Handle<Text> captionText;
  Handle<Image> captionImage;
  /// The open list's rows: height in canvas units, text size, colours.
  float itemHeight = 40.f;
  int itemFontSize = 24;
  Color itemColor{1.f};
  Color itemTextColor{0.2f, 0.2f, 0.2f, 1.f};
  /// Raised with the new index when the value changes through SetValue or a pick.
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  /// Clamps to the options (0 when there are none); raises onValueChanged on a change.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  /// Writes the current option into the caption.
  void RefreshShownValue();

  /// Opens the list (as the last child of the root canvas, so it is on top); Hide closes it.
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  /// Opens the list, or closes it when open; reflected.
  void Press();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  friend struct DropdownAccess;
  int Clamp(int v) const;
  void Set(int v, bool notify);

  int value_ = 0;
  Handle<GameObject> blocker_;
  Handle<GameObject> list_;
};

}  // namespace tv
