#pragma once
// The immediate-mode GUI: components implementing IOnGUIHandler draw boxes and labels at screen rectangles from
// their OnGUI, which the UI system calls once per frame after LateUpdate. GUI rectangles are in screen pixels
// with the origin at the TOP-left and y down (the convention OnGUI code is written in).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/ui/Rect.h"
#include "platform/render/UiItem.h"
#include "platform/ui/UiEnumCodecs.h"

namespace tv {

/// How a GUI box looks: a plain or sprite background and its text.
struct GUIStyle {
  Color background{0.f, 0.f, 0.f, 0.5f};
  std::string sprite;  ///< empty: plain background
  Color textColor{1.f};
  int fontSize = 14;   ///< pixels
  TextAlignment alignment = TextAlignment::UpperCenter;
  bool wordWrap = true;

  static void ReflectFields(StructFields<GUIStyle>& f);
};

/// A component that draws immediate-mode GUI: list it after its Component base and implement OnGUI. Called while
/// the component is active and enabled, in creation order.
class IOnGUIHandler {
 public:
  IOnGUIHandler();
  virtual ~IOnGUIHandler();
  IOnGUIHandler(const IOnGUIHandler&) = delete;
  IOnGUIHandler& operator=(const IOnGUIHandler&) = delete;
  virtual void OnGUI() = 0;

  /// Every live handler in creation order (the UI system's dispatch list).
  static const std::vector<IOnGUIHandler*>& All();
};

struct GUI {
  /// Tint multiplied into everything drawn after it is set; reset to white each frame.
  static inline Color color{1.f};

  /// A box with a background and an optional text at `rect` (top-left origin, pixels).
  static void Box(const Rect& rect, std::string_view text = {});
  static void Box(const Rect& rect, std::string_view text, const GUIStyle& style);
  /// A text without background.
  static void Label(const Rect& rect, std::string_view text);

  /// The UI system's side: BeginFrame clears the last frame's items; Items reads them (top-left coordinates).
  static void BeginFrame();
  struct Item {
    Rect rect;  ///< top-left origin
    std::string text;
    GUIStyle style;
    bool background = true;
    Color tint{1.f};
  };
  static const std::vector<Item>& Items();
  /// Converts the items into draw items for a screen `height` pixels tall.
  static void AppendDraw(int height, std::vector<UiItem>& out);
};

}  // namespace tv
