#pragma once
// Graphic: the base of everything the UI draws (Image, Text). It carries the colour, whether it catches the
// pointer, and a tint that buttons and toggles drive.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/UiItem.h"

namespace tv {

struct UiNode;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1.f};
  /// True: the pointer stops at this graphic (and its events go to it or the first handler above it).
  bool raycastTarget = true;

  /// The state tint a Selectable or Toggle sets (colour and alpha), multiplied into `color`; white by default.
  glm::vec4 canvasColor() const { return canvasColor_; }
  void SetCanvasColor(glm::vec4 c) { canvasColor_ = c; }
  RectTransform* rectTransform() const;

  /// Appends what this graphic draws at `node`: its effects' copies (Shadow, Outline on the object), then itself.
  void AppendDraw(const UiNode& node, std::vector<UiItem>& out) const;

 protected:
  /// One copy of the graphic, moved by `offsetPixels`, in `drawColor` (final, alpha included).
  virtual void EmitItem(const UiNode& node, glm::vec2 offsetPixels, glm::vec4 drawColor,
                        std::vector<UiItem>& out) const = 0;

 private:
  glm::vec4 canvasColor_{1.f};
};

}  // namespace tv
