#pragma once
// Stand-in for the consent controller until it is built: only its panel and first-run overlay, which nothing
// shows yet, and the banner the map closes.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class PrivacyPolicy : public Component {
 public:
  static inline Handle<PrivacyPolicy> Instance;
  /// The consent panel.
  Handle<GameObject> _UI;
  /// The first-run overlay; may be absent.
  Handle<GameObject> _startPolicy;
  /// The consent panel is shown.
  bool IsUIActive() const { return _UI && _UI->activeSelf(); }
  /// The panel is shown, or the overlay exists and is shown.
  bool IsPolicyActive() const { return IsUIActive() || (_startPolicy && _startPolicy->activeSelf()); }
  /// Closes the consent banner; there is none yet.
  void ClosePolicyBannerGUI() {}
};

}  // namespace tv
