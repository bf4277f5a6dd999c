#pragma once
// Text: a UTF-8 label (CJK included). With a localization key it shows that key's text in the current language
// and follows language changes.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiEnumCodecs.h"

namespace tv {

class Text : public Graphic {
 public:
  Text() { color = Color(50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f); }

  /// UTF-8. Overwritten from `key` (when set) on enable and on every language change.
  std::string text;
  /// Pixels at the reference resolution (scaled with the canvas).
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
  TextStyle fontStyle = TextStyle::Normal;
  /// True: lines break at the rect width; false: one line per '\n' however long.
  bool wrap = true;
  /// A localization key; empty: `text` is shown as set.
  std::string key;

  /// Sets the key and shows its text now.
  void SetKey(std::string newKey);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void EmitItem(const UiNode& node, glm::vec2 offsetPixels, glm::vec4 drawColor,
                std::vector<UiItem>& out) const override;

 private:
  void RefreshFromKey();
};

}  // namespace tv
