#pragma once
// A cross-promotion button: from its fourth start in a run, at level 9 and above, every other time or so it shows
// one promoted app's picture; a press opens that app's page and sends an event.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tv {

class Image;

class MoreAppsButton : public Component {
 public:
  static inline Handle<MoreAppsButton> Instance;
  /// Starts of a MoreAppsButton in this run.
  static inline int _levelLoadCounter = 0;
  static constexpr int kHiddenStarts = 3;
  static constexpr int kMinLevel = 9;
  static constexpr float kShowDraw = 0.5f;

  Handle<GameObject> _buttonGO;
  Handle<Image> _image;
  std::vector<std::string> _sprites;  ///< picture names of the promoted apps
  std::vector<std::string> _urls;     ///< their pages, in the same order
  int _index = 0;

  void Start() override;
  void OnPressMoreApps();
  void SetButtonActive(bool isActive);
};

}  // namespace tv
