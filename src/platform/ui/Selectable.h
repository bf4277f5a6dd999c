#pragma once
// Selectable: the base of the widgets the player presses (Button, Slider, Toggle, Dropdown). It knows whether it
// can be used, and tints its target graphic by state: normal, highlighted (pointer over), pressed, selected,
// disabled.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEnumCodecs.h"

namespace tv {

class Graphic;

/// The state tints, multiplied into the target graphic's colour (then by colorMultiplier).
struct ColorBlock {
  Color normalColor{1.f};
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.f;
  static void ReflectFields(StructFields<ColorBlock>& f);
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
/// None leaves the target graphic's colour alone.
enum class SelectableTransition { None, ColorTint };
TV_UI_NAMED_ENUM(SelectableTransition, std::string_view("None"), std::string_view("ColorTint"));

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  /// False: the widget ignores the pointer and scripts (it still catches the pointer, so nothing behind reacts).
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  /// The graphic the state tints; empty: the graphic on this object.
  Handle<Graphic> targetGraphic;

  /// `interactable`, and no enclosing canvas group forbids interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  /// Makes this the event system's selected object.
  void Select();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

  /// Brings the look up to date: the state tint on the target graphic, and what a widget shows of its value
  /// (the UI system calls it every frame, so fields assigned in any order show).
  virtual void UpdateVisualState();

 protected:
  bool isPointerDown_ = false;
  bool isPointerInside_ = false;
};

}  // namespace tv
