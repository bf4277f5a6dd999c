#pragma once
// Stand-in for the consent panel until it is built: neither the panel nor the overlay is ever shown.
#include "platform/core/Component.h"

namespace tv {

class PrivacyPolicy : public Component {
 public:
  static inline Handle<PrivacyPolicy> Instance;
  /// The consent panel is shown.
  bool IsUIActive() const { return false; }
  /// The panel is shown, or the first-run overlay is.
  bool IsPolicyActive() const { return false; }
};

}  // namespace tv
