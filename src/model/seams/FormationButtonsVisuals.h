#pragma once
// Stand-in for the deployment grid until it is built.
#include "platform/core/Component.h"

namespace tv {

class FormationButtonsVisuals : public Component {
 public:
  static inline Handle<FormationButtonsVisuals> Instance;
  void HideButtons() {}
  /// Shows every deployment point again.
  void RestartButtons() {}
};

}  // namespace tv
