#pragma once
// ColorSelectButton: one swatch of the colour choice. Pressing it picks its colour; its mark shows while its colour
// is the chosen one.
#include "platform/core/Component.h"

namespace tv {

class ColorSelectButton : public Component {
 public:
  /// The colour index of this swatch (an entry of the colour table).
  int _index = 0;
  /// The mark shown on the chosen swatch.
  Handle<GameObject> _selectGraphic;

  /// Bound to the swatch's button.
  void OnPress();
  /// Shows the mark exactly when this swatch's colour is the chosen one.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  uint64_t subscription_ = 0;
};

}  // namespace tv
